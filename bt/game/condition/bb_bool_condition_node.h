/*
 * Holds the flag test in two forms, one edited in the graph and one run in the tree.
 * ProtectedBuild flattens the edited value into a key, a scope and an expected flag.
 */
#pragma once
// Succeeds when a blackboard entry's flag (false when absent) is the expected one.
#include <string>

#include "bt/blackboard/custom_value.h"
#include "bt/builder/behaviour_tree_graph_node.h"

namespace GameLib::BT::Condition {

class BBBoolConditionNode : public Quorven::BT::BehaviourTreeNode {
 public:
  BBBoolConditionNode(int index, std::string key, bool isGlobal, bool value)
      : BehaviourTreeNode(index), key(std::move(key)), isGlobal(isGlobal), value(value) {}
  Quorven::BT::BehaviourTreeResult Update(Quorven::BT::NodeStates states) override;

  const std::string key;
  const bool isGlobal;
  // When this is false, an absent entry satisfies the condition.
  const bool value;
};

class BBBoolConditionGraphNode : public Quorven::BT::Builder::BehaviourTreeGraphNode {
 public:
  // customValue.valueBool is the expected flag.
  Quorven::BT::Blackboard::BlackBoardValue BBValue;

  template <class V>
  void Visit(V& v) {
    v("BBValue", BBValue);
  }

 protected:
  // Of customValue only the flag is taken, so its other slots have no effect on the test.
  Quorven::BT::NodePtr ProtectedBuild(int& index) override {
    return std::make_unique<BBBoolConditionNode>(index, BBValue.valueName, BBValue.isGlobalVariable,
                                                 BBValue.customValue.valueBool);
  }
};

}  // namespace GameLib::BT::Condition
