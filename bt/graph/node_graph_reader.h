#pragma once
// Graph files are JSON:
//   {"nodes": [{"id": "top", "kind": "SequencerGraphNode", "name": "Patrol",
//               "ports": [{"name": "children 0", "direction": "output"}], ...settings of the kind...}],
//    "connections": [{"from": "top", "output": "children 0", "to": "look", "input": "parent"}]}
// Other top-level keys belong to the graph type and are read by its own loader.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "bt/graph/node_graph.h"
#include "engine/scene/field_context.h"

namespace NodeGraphNs {

using NodeIds = std::map<std::string, Node*, std::less<>>;

// Adds the file's nodes to `graph` (each with its ports and settings), then makes the connections in file order,
// then calls every node's Init hook in file order. Throws eng::AssetError naming the file and the problem.
NodeIds ReadNodeGraph(const nlohmann::json& document, NodeGraph& graph, eng::FieldLoadContext& context);

}  // namespace NodeGraphNs
