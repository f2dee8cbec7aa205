#pragma once
// Behaviour-tree graphs from graph files (the node-graph JSON of node_graph_reader.h) with these top-level keys
// of their own:
//   "root": the id of the root node (default: the first node),
//   "variables": the tree's initial locals, [{"valueName": "alert", "value": {"valueType": "Bool", ...}}].
// A sub-graph node names its graph by resource name ("subGraph": "BehaviourTrees/Look"); each graph is loaded
// once per loader and shared by every node naming it. A blackboard value's "valueAssetEntity" names a
// configuration resource as "#name".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bt/builder/behaviour_tree_graph.h"

namespace Quorven::BT::Builder {

class BehaviourTreeGraphLoader {
 public:
  // The text of the graph file of that name; throws eng::AssetError when there is none.
  using TextSource = std::function<std::string(const std::string& name)>;

  // Reads graph files from built-in resources.
  BehaviourTreeGraphLoader();
  explicit BehaviourTreeGraphLoader(TextSource source) : source_(std::move(source)) {}

  // The graph and, through their names, the sub graphs it uses. Throws eng::AssetError naming the file and the
  // problem, also for a graph that names itself through its sub graphs.
  std::shared_ptr<BehaviourTreeGraph> Load(const std::string& name);

  // A graph from built-in resources, or null with the error logged.
  static std::shared_ptr<BehaviourTreeGraph> LoadResource(const std::string& name);
  // The tree built from a graph resource, or null with the error logged (a graph outside the limits included).
  static std::unique_ptr<BehaviourTree> BuildResource(const std::string& name);

 private:
  std::shared_ptr<BehaviourTreeGraph> Parse(const std::string& name);

  TextSource source_;
  std::map<std::string, std::shared_ptr<BehaviourTreeGraph>, std::less<>> loaded_;
  // The graphs being read, outermost first.
  std::vector<std::string> reading_;
};

}  // namespace Quorven::BT::Builder
