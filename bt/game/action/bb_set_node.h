/*
 * Pairs an editable graph node with the runtime node it builds. Visit exposes the value,
 * ProtectedBuild passes it on, and each Update writes it to the board and reports Success.
 */
#pragma once
// Writes a value into the blackboard, overwriting or adding the entry.
#include "bt/blackboard/custom_value.h"
#include "bt/builder/behaviour_tree_graph_node.h"

namespace GameLib::BT::Action {

class BBSetNode : public Quorven::BT::BehaviourTreeNode {
 public:
  BBSetNode(int index, Quorven::BT::Blackboard::BlackBoardSetValue setValue)
      : BehaviourTreeNode(index), setValue(std::move(setValue)) {}
  Quorven::BT::BehaviourTreeResult Update(Quorven::BT::NodeStates) override {
    Board().SetValuie(setValue.valueName, setValue.customValue, setValue.isGlobalVariable);
    return Quorven::BT::BehaviourTreeResult::Success;
  }

  const Quorven::BT::Blackboard::BlackBoardSetValue setValue;
};

class BBSetGraphNode : public Quorven::BT::Builder::BehaviourTreeGraphNode {
 public:
  Quorven::BT::Blackboard::BlackBoardSetValue value;

  template <class V>
  void Visit(V& v) {
    v("value", value);
  }

 protected:
  // The value is copied, so later edits to the graph node do not reach a built node. As a leaf it
  // leaves index as it is.
  Quorven::BT::NodePtr ProtectedBuild(int& index) override { return std::make_unique<BBSetNode>(index, value); }
};

}  // namespace GameLib::BT::Action
