#pragma once
// A behaviour-tree graph: tree graph nodes, a root and the tree's initial locals. Build turns it into a runtime
// tree, refusing graphs the runtime cannot run (see graph_limits.h).
#include <memory>
#include <stdexcept>
#include <vector>

#include "bt/behaviour_tree.h"
#include "bt/blackboard/custom_value.h"
#include "bt/builder/behaviour_tree_graph_node.h"
#include "bt/graph/node_graph.h"

namespace Quorven::BT::Builder {

// A graph that breaks the limits of a buildable tree.
class BehaviourTreeGraphError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BehaviourTreeGraph : public NodeGraphNs::NodeGraph {
 public:
  // Throws BehaviourTreeGraphError for a graph outside the limits; nothing is built then.
  std::unique_ptr<BehaviourTree> Build();
  void SetRoot(BehaviourTreeGraphNode* node);
  BehaviourTreeGraphNode* Root() const { return root; }

  // Only tree graph node kinds are added (others give null); the first one added becomes the root.
  NodeGraphNs::Node* AddNode(const NodeGraphNs::NodeKind& kind) override;
  using NodeGraph::AddNode;

  // The blackboard of the build that is running: set only while Build runs.
  std::shared_ptr<Blackboard::BlackBoard> runtimeBlackBoard;
  std::vector<Blackboard::CustomValueGraphInfo> variables;

  // The blackboard of the outermost Build that is running (null outside a build).
  static const std::shared_ptr<Blackboard::BlackBoard>* CurrentBuildBlackBoard();

 private:
  BehaviourTreeGraphNode* root = nullptr;
};

}  // namespace Quorven::BT::Builder
