#include "bt/builder/behaviour_tree_graph.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bt/builder/graph_limits.h"

namespace Quorven::BT::Builder {
namespace {

// The outermost graph whose Build is running: sub graphs' nodes take its blackboard.
const BehaviourTreeGraph* building = nullptr;

// Gives the graph its build's blackboard for as long as the build runs.
class BuildingScope {
 public:
  BuildingScope(BehaviourTreeGraph& graph, std::shared_ptr<Blackboard::BlackBoard> board)
      : graph_(graph), previous_(building) {
    graph_.runtimeBlackBoard = std::move(board);
    if (!building) building = &graph_;
  }
  ~BuildingScope() {
    graph_.runtimeBlackBoard.reset();
    building = previous_;
  }
  BuildingScope(const BuildingScope&) = delete;
  BuildingScope& operator=(const BuildingScope&) = delete;

 private:
  BehaviourTreeGraph& graph_;
  const BehaviourTreeGraph* previous_;
};

}  // namespace

const std::shared_ptr<Blackboard::BlackBoard>* BehaviourTreeGraph::CurrentBuildBlackBoard() {
  return building ? &building->runtimeBlackBoard : nullptr;
}

std::unique_ptr<BehaviourTree> BehaviourTreeGraph::Build() {
  CheckBuildable(*this);
  std::shared_ptr<Blackboard::BlackBoard> board;
  try {
    board = std::make_shared<Blackboard::BlackBoard>(variables);
  } catch (const std::invalid_argument& e) {
    // A name given twice, in the graph's variables or in the globals' configuration object.
    throw BehaviourTreeGraphError(fmt::format("cannot build graph '{}': {}", name(), e.what()));
  }
  BuildingScope scope(*this, board);
  int index = -1;
  NodePtr built = root->Build(index);
  const int size = root->Size();
  // The limits checked above are what keeps numbering and counting in step.
  if (index + 1 != size) {
    throw BehaviourTreeGraphError(fmt::format("graph '{}' numbered {} nodes but counts {}", name(), index + 1, size));
  }
  return std::make_unique<BehaviourTree>(std::move(built), size, std::move(board));
}

void BehaviourTreeGraph::SetRoot(BehaviourTreeGraphNode* node) {
  if (root) root->isRoot = false;
  root = node;
  if (root) root->isRoot = true;
}

NodeGraphNs::Node* BehaviourTreeGraph::AddNode(const NodeGraphNs::NodeKind& kind) {
  std::unique_ptr<NodeGraphNs::Node> made = kind.create();
  auto* treeNode = dynamic_cast<BehaviourTreeGraphNode*>(made.get());
  if (!treeNode) return nullptr;
  Adopt(std::move(made), kind.name);
  if (!root) SetRoot(treeNode);
  return treeNode;
}

}  // namespace Quorven::BT::Builder
