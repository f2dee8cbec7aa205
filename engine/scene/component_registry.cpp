#include "engine/scene/component_registry.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

namespace eng {
namespace {

// Registrations are program configuration made once at startup, so they are kept across test resets.
struct Registry {
  std::map<std::string, ComponentType, std::less<>> byName;
  std::unordered_map<std::type_index, std::string> nameOfType;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void ComponentRegistry::Add(ComponentType entry) {
  Registry& r = registry();
  const auto named = r.byName.find(entry.name);
  const auto typed = r.nameOfType.find(entry.type);
  if (named != r.byName.end() && named->second.type == entry.type) return;
  if (named != r.byName.end()) {
    throw std::logic_error(fmt::format("component type name '{}' is already registered for another type", entry.name));
  }
  if (typed != r.nameOfType.end()) {
    throw std::logic_error(
        fmt::format("component type '{}' is already registered as '{}'", entry.name, typed->second));
  }
  r.nameOfType.emplace(entry.type, entry.name);
  std::string key = entry.name;
  r.byName.emplace(std::move(key), std::move(entry));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  const Registry& r = registry();
  const auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
  const Registry& r = registry();
  const auto it = r.nameOfType.find(type);
  return it == r.nameOfType.end() ? nullptr : Find(it->second);
}

}  // namespace eng
