/*
 * Chooses a branch by the result of a condition, and builds that node from four ports. Update runs
 * the condition and then at most one branch, whose result becomes its own. Size and ProtectedBuild
 * go through the same ports, so each connected subtree has its slots counted and its numbers
 * assigned.
 */
#include "bt/game/condition_branch_node.h"

namespace GameLib::BT {

using Quorven::BT::BehaviourTreeNode;
using Quorven::BT::BehaviourTreeResult;
using Quorven::BT::NodePtr;

BehaviourTreeResult ConditionBranceNode::Update(Quorven::BT::NodeStates states) {
  if (!conditionNode) return BehaviourTreeResult::Failure;
  BehaviourTreeNode* branch = nullptr;
  // The condition runs on each Update, even after a branch returned Running, so the next tick may
  // choose another branch.
  switch (conditionNode->Run(states)) {
    case BehaviourTreeResult::Success:
      branch = successNode.get();
      break;
    case BehaviourTreeResult::Failure:
      branch = failNode.get();
      break;
    case BehaviourTreeResult::Running:
      branch = runningNode.get();
      break;
  }
  return branch ? branch->Run(states) : BehaviourTreeResult::Failure;
}

ConditionBranchGraphNode::ConditionBranchGraphNode() {
  for (std::string_view port : {kConditionPort, kSuccessPort, kFailPort, kRunningPort}) {
    AddPort(std::string(port), NodeGraphNs::PortDirection::Output);
  }
}

int ConditionBranchGraphNode::Size() const {
  return 1 + GetNodeSize(kConditionPort) + GetNodeSize(kSuccessPort) + GetNodeSize(kFailPort) +
         GetNodeSize(kRunningPort);
}

std::vector<Quorven::BT::Builder::ChildPort> ConditionBranchGraphNode::ChildPorts() const {
  // Only the condition is required; a result whose port is left open makes the node fail.
  return {{std::string(kConditionPort), true},
          {std::string(kSuccessPort), false},
          {std::string(kFailPort), false},
          {std::string(kRunningPort), false}};
}

NodePtr ConditionBranchGraphNode::ProtectedBuild(int& index) {
  const int own = index;
  // Built in port order, so the branches are numbered after the condition.
  NodePtr condition = BuildPort(kConditionPort, index);
  // Separate statements fix the order, since C++ does not specify the order of function arguments.
  // With own number 3, a condition of size 1 takes 4 and a success branch of size 2 takes 5 and 6.
  NodePtr success = BuildPort(kSuccessPort, index);
  NodePtr fail = BuildPort(kFailPort, index);
  NodePtr running = BuildPort(kRunningPort, index);
  return std::make_unique<ConditionBranceNode>(own, std::move(condition), std::move(success), std::move(fail),
                                               std::move(running));
}

}  // namespace GameLib::BT
