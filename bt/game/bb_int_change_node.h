#pragma once
// Adds a number to a blackboard entry's int slot.
#include <cstdint>

#include "bt/blackboard/custom_value.h"
#include "bt/builder/behaviour_tree_graph_node.h"

namespace GameLib::BT {

class BBIntChangeNode : public Quorven::BT::BehaviourTreeNode {
 public:
  BBIntChangeNode(int index, Quorven::BT::Blackboard::BlackBoardValue blackBoardValue, std::int32_t changeNumber)
      : BehaviourTreeNode(index), blackBoardValue(std::move(blackBoardValue)), changeNumber(changeNumber) {}
  // An absent entry logs "no bb value" and fails; otherwise the int slot changes whatever the tag.
  Quorven::BT::BehaviourTreeResult Update(Quorven::BT::NodeStates states) override;

  const Quorven::BT::Blackboard::BlackBoardValue blackBoardValue;
  const std::int32_t changeNumber;
};

class BBIntChangeGraphNode : public Quorven::BT::Builder::BehaviourTreeGraphNode {
 public:
  Quorven::BT::Blackboard::BlackBoardValue blackBoardValue;
  std::int32_t changeNumber = 0;

  template <class V>
  void Visit(V& v) {
    v("blackBoardValue", blackBoardValue);
    v("changeNumber", changeNumber);
  }

 protected:
  Quorven::BT::NodePtr ProtectedBuild(int& index) override {
    return std::make_unique<BBIntChangeNode>(index, blackBoardValue, changeNumber);
  }
};

}  // namespace GameLib::BT
