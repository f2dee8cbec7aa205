/*
 * Holds the number test as an editable graph node and as the runtime node built from it. Visit
 * exposes the entry, the direction and the number, and ProtectedBuild copies what the test needs.
 */
#pragma once
// Compares a blackboard entry's int (0 when absent) with a number: above it with isBigger, else at most it.
#include <cstdint>
#include <string>

#include "bt/blackboard/custom_value.h"
#include "bt/builder/behaviour_tree_graph_node.h"

namespace GameLib::BT::Condition {

class BBIntConditionNode : public Quorven::BT::BehaviourTreeNode {
 public:
  BBIntConditionNode(int index, std::string key, bool isGlobal, bool isBigger, std::int32_t compareValue)
      : BehaviourTreeNode(index),
        key(std::move(key)),
        isGlobal(isGlobal),
        isBigger(isBigger),
        compareValue(compareValue) {}
  Quorven::BT::BehaviourTreeResult Update(Quorven::BT::NodeStates states) override;

  const std::string key;
  const bool isGlobal;
  const bool isBigger;
  const std::int32_t compareValue;
};

class BBIntConditionGraphNode : public Quorven::BT::Builder::BehaviourTreeGraphNode {
 public:
  // Only the name and scope are used by the build; the number to compare with is compareValue, not
  // the one inside customValue.
  Quorven::BT::Blackboard::BlackBoardValue BBValue;
  // With both defaults the test is "at most 0", which an absent entry meets.
  bool isBigger = false;
  std::int32_t compareValue = 0;

  template <class V>
  void Visit(V& v) {
    v("BBValue", BBValue);
    v("isBigger", isBigger);
    v("compareValue", compareValue);
  }

 protected:
  Quorven::BT::NodePtr ProtectedBuild(int& index) override {
    return std::make_unique<BBIntConditionNode>(index, BBValue.valueName, BBValue.isGlobalVariable, isBigger,
                                                compareValue);
  }
};

}  // namespace GameLib::BT::Condition
