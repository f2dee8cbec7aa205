#pragma once
// Decorators evaluate their child's Update directly: the child is not initialised, finalised or stamped, and its
// own slot's result is not written by this path.
#include "bt/behaviour_tree_node.h"

namespace Quorven::BT {

class DecoratorNode : public BehaviourTreeNode {
 public:
  // A null child throws std::invalid_argument.
  DecoratorNode(NodePtr child, int index);

  const BehaviourTreeNode& Child() const { return *child; }

 protected:
  BehaviourTreeResult UpdateChild(NodeStates states) { return child->Update(states); }
  // Writes the decorator's own result and returns it.
  BehaviourTreeResult Decide(NodeStates states, BehaviourTreeResult result);

  NodePtr child;
};

// Swaps Success and Failure; Running stays.
class InverterNode : public DecoratorNode {
 public:
  using DecoratorNode::DecoratorNode;
  BehaviourTreeResult Update(NodeStates states) override;
};

class ResultReplacerNode : public DecoratorNode {
 public:
  ResultReplacerNode(NodePtr child, int index, BehaviourTreeResult fromSuccess, BehaviourTreeResult fromFailure,
                     BehaviourTreeResult fromRunning)
      : DecoratorNode(std::move(child), index),
        fromSuccess(fromSuccess),
        fromFailure(fromFailure),
        fromRunning(fromRunning) {}
  BehaviourTreeResult Update(NodeStates states) override;

  const BehaviourTreeResult fromSuccess;
  const BehaviourTreeResult fromFailure;
  const BehaviourTreeResult fromRunning;
};

class LeafNode : public BehaviourTreeNode {
 public:
  using BehaviourTreeNode::BehaviourTreeNode;
};

}  // namespace Quorven::BT
