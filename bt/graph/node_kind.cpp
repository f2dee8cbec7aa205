/*
 * Keeps one process-wide table of node kinds behind Add and Find.
 */
#include "bt/graph/node_kind.h"

#include "engine/scene/type_registry.h"

namespace NodeGraphNs {
namespace {

// Built on first call, so registration can come from any static initialiser.
eng::TypeRegistry<NodeKind>& registry() {
  static eng::TypeRegistry<NodeKind> instance("node kind");
  return instance;
}

}  // namespace

void NodeKindRegistry::Add(const NodeKind& kind) { registry().Add(kind); }
const NodeKind* NodeKindRegistry::Find(std::string_view name) { return registry().Find(name); }

}  // namespace NodeGraphNs
