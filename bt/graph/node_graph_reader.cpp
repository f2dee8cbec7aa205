/*
 * Fills a graph from a parsed JSON document in three passes: nodes, connections, then Init. The
 * node pass creates each node through its registered kind, adds its listed ports and loads its
 * settings, and records it under its id; the connection pass resolves its ends through those ids.
 * Problems go to the shared context, whose scopes track the current array and element. A failure
 * undoes nothing, so nodes added before it stay in the graph.
 */
#include "bt/graph/node_graph_reader.h"

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "bt/graph/node_kind.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/json_text.h"

namespace NodeGraphNs {
namespace {

using eng::FieldLoadContext;
using nlohmann::json;

const json& Member(const json& object, std::string_view key, FieldLoadContext& context) {
  const auto it = object.find(key);
  // Fail must not return: the line below dereferences the iterator without another check. The
  // other helpers here rely on this too.
  if (it == object.end()) context.Fail(fmt::format("no \"{}\"", key));
  return *it;
}

// The result refers into the document, so it is valid only while the document lives unchanged.
const std::string& Text(const json& object, std::string_view key, FieldLoadContext& context) {
  const json& value = Member(object, key, context);
  if (!value.is_string()) context.Fail(fmt::format("\"{}\": expected a string, got {}", key, eng::JsonExcerpt(value)));
  return value.get_ref<const std::string&>();
}

const json& Array(const json& document, std::string_view key, FieldLoadContext& context) {
  // Static because the function returns a reference; a local array would be gone by the time the
  // caller loops over it.
  static const json empty = json::array();
  const auto it = document.find(key);
  if (it == document.end()) return empty;
  if (!it->is_array()) context.Fail(fmt::format("\"{}\": expected an array, got {}", key, it->type_name()));
  return *it;
}

// Calls `each` with every element of the array under `key` (none when absent), each of which must be an object;
// problems inside are reported at the element's place.
template <class F>
void ForEachObject(const json& owner, std::string_view key, FieldLoadContext& context, F&& each) {
  // Looked up before the scope opens, since Array's own message already names the key.
  const json& items = Array(owner, key, context);
  FieldLoadContext::Scope itemsScope(context, key);
  for (std::size_t i = 0; i < items.size(); ++i) {
    FieldLoadContext::Scope scope(context, i);
    if (!items[i].is_object()) context.Fail(fmt::format("expected an object, got {}", items[i].type_name()));
    each(items[i]);
  }
}

// Runs a graph operation that reports misuse with std::invalid_argument, as a problem of the file.
template <class F>
void AsFileProblem(FieldLoadContext& context, F&& operation) {
  try {
    operation();
  } catch (const eng::AssetError&) {
    throw;
  } catch (const std::exception& e) {
    context.Fail(e.what());
  }
}

PortDirection DirectionOf(const json& port, FieldLoadContext& context) {
  const std::string& direction = Text(port, "direction", context);
  if (direction == "input") return PortDirection::Input;
  if (direction == "output") return PortDirection::Output;
  context.Fail(fmt::format("direction '{}' is neither \"input\" nor \"output\"", direction));
}

void ReadPorts(const json& node, Node& target, FieldLoadContext& context) {
  ForEachObject(node, "ports", context, [&](const json& port) {
    const std::string& name = Text(port, "name", context);
    const PortDirection direction = DirectionOf(port, context);
    // Ports of the kind itself may be listed too, with their own direction.
    if (const NodePort* existing = target.GetPort(name)) {
      if (existing->direction() != direction) {
        context.Fail(fmt::format("port '{}' of {} is an {}", name, target.name(),
                                 existing->IsInput() ? "input" : "output"));
      }
      return;
    }
    target.AddDynamicPort(name, direction);
  });
}

Node& AddNode(const json& node, NodeGraph& graph, FieldLoadContext& context) {
  const std::string& kindName = Text(node, "kind", context);
  const NodeKind* kind = NodeKindRegistry::Find(kindName);
  if (!kind) context.Fail(fmt::format("unknown node kind '{}'", kindName));
  Node* added = graph.AddNode(*kind);
  if (!added) context.Fail(fmt::format("a node of kind '{}' cannot be part of this graph", kindName));
  // Set before the ports are read, so their error messages show the file's name for the node;
  // without one, the node keeps the kind's name.
  if (node.contains("name")) added->SetName(Text(node, "name", context));
  ReadPorts(node, *added, context);
  AsFileProblem(context, [&] { kind->load(*added, node, context); });
  return *added;
}

// portKey is both the JSON key and the direction word in the last error message, so it has to
// agree with direction.
NodePort& PortOf(const json& connection, const NodeIds& ids, std::string_view nodeKey, std::string_view portKey,
                 PortDirection direction, FieldLoadContext& context) {
  const std::string& id = Text(connection, nodeKey, context);
  const auto node = ids.find(id);
  if (node == ids.end()) context.Fail(fmt::format("\"{}\": no node has id '{}'", nodeKey, id));
  const std::string& portName = Text(connection, portKey, context);
  NodePort* port = direction == PortDirection::Output ? node->second->GetOutputPort(portName)
                                                      : node->second->GetInputPort(portName);
  if (!port) context.Fail(fmt::format("node '{}' has no {} port '{}'", id, portKey, portName));
  return *port;
}

}  // namespace

NodeIds ReadNodeGraph(const json& document, NodeGraph& graph, FieldLoadContext& context) {
  if (!document.is_object()) context.Fail(fmt::format("expected an object at the top, got {}", document.type_name()));
  NodeIds ids;
  // NodeIds is sorted by id: nodes listed as "b", "a" would be walked as "a", "b". This list keeps
  // the file's order for Init.
  std::vector<Node*> inFileOrder;
  ForEachObject(document, "nodes", context, [&](const json& node) {
    const std::string& id = Text(node, "id", context);
    // Checked before the node is made, so a repeated id adds nothing to the graph.
    if (ids.contains(id)) context.Fail(fmt::format("id '{}' is given twice", id));
    Node& added = AddNode(node, graph, context);
    ids.emplace(id, &added);
    inFileOrder.push_back(&added);
  });
  // A separate pass, so a connection may name any node wherever it stands in the list.
  ForEachObject(document, "connections", context, [&](const json& connection) {
    NodePort& output = PortOf(connection, ids, "from", "output", PortDirection::Output, context);
    NodePort& input = PortOf(connection, ids, "to", "input", PortDirection::Input, context);
    AsFileProblem(context, [&] { output.Connect(input); });
  });
  for (Node* node : inFileOrder) node->Init();
  return ids;
}

}  // namespace NodeGraphNs
