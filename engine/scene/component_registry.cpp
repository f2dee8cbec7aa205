/*
 * Keeps one process-wide table of component types, found by name or by type and built on first
 * use, so registrations made during static initialization can reach it.
 */
#include "engine/scene/component_registry.h"

#include "engine/scene/type_registry.h"

namespace eng {
namespace {

TypeRegistry<ComponentType>& registry() {
  static TypeRegistry<ComponentType> instance("component type");
  return instance;
}

}  // namespace

void ComponentRegistry::Add(ComponentType entry) { registry().Add(std::move(entry)); }
const ComponentType* ComponentRegistry::Find(std::string_view name) { return registry().Find(name); }
const ComponentType* ComponentRegistry::Find(std::type_index type) { return registry().Find(type); }

}  // namespace eng
