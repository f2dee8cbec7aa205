/*
 * Declares the runtime branch node and the graph node that builds it. The graph node offers one
 * output port for the condition and one for each of its three results. What is connected there is
 * built and handed to the runtime node, which holds the four children.
 */
#pragma once
// Runs its condition, then the one branch its result chooses.
#include <string_view>

#include "bt/builder/behaviour_tree_graph_node.h"

namespace GameLib::BT {

class ConditionBranceNode : public Quorven::BT::BehaviourTreeNode {
 public:
  // The four children share one type, so swapped arguments would still compile; keep the order
  // condition, success, fail, running.
  ConditionBranceNode(int index, Quorven::BT::NodePtr conditionNode, Quorven::BT::NodePtr successNode,
                      Quorven::BT::NodePtr failNode, Quorven::BT::NodePtr runningNode)
      : BehaviourTreeNode(index),
        conditionNode(std::move(conditionNode)),
        successNode(std::move(successNode)),
        failNode(std::move(failNode)),
        runningNode(std::move(runningNode)) {}
  // Failure when the chosen branch is missing (a missing condition chooses nothing either).
  Quorven::BT::BehaviourTreeResult Update(Quorven::BT::NodeStates states) override;

  // The const pointers fix the children at construction, and a null among them stays null.
  const Quorven::BT::NodePtr conditionNode;
  const Quorven::BT::NodePtr successNode;
  const Quorven::BT::NodePtr failNode;
  const Quorven::BT::NodePtr runningNode;
};

class ConditionBranchGraphNode : public Quorven::BT::Builder::BehaviourTreeGraphNode {
 public:
  // Connections are looked up by these names, so the constructor, Size, ChildPorts and the build
  // share the constants.
  static constexpr std::string_view kConditionPort = "conditionNode";
  static constexpr std::string_view kSuccessPort = "successNode";
  static constexpr std::string_view kFailPort = "failNode";
  static constexpr std::string_view kRunningPort = "runningNode";

  ConditionBranchGraphNode();
  int Size() const override;
  std::vector<Quorven::BT::Builder::ChildPort> ChildPorts() const override;

 protected:
  Quorven::BT::NodePtr ProtectedBuild(int& index) override;

  Quorven::BT::Builder::BehaviourTreeGraphConnection conditionNode, successNode, failNode, runningNode;
};

}  // namespace GameLib::BT
