#pragma once
// Composite nodes walk their children with the cursor kept in their own slot.
#include <vector>

#include "bt/behaviour_tree_node.h"

namespace Quorven::BT {

class CompositeNode : public BehaviourTreeNode {
 public:
  CompositeNode(std::vector<NodePtr> children, int index)
      : BehaviourTreeNode(index), children(std::move(children)) {}

  // Result Success, cursor on the first child.
  void Initialize(NodeStates states) override;

  const std::vector<NodePtr>& Children() const { return children; }

 protected:
  // The child under the cursor, or null past the last child (a missing child is null too).
  BehaviourTreeNode* CurrentChild(const BehaviourTreeNodeState& state) const;
  // Runs children from the cursor on while they return `goOnWith`; the last result decides.
  BehaviourTreeResult RunChildrenWhile(NodeStates states, BehaviourTreeResult goOnWith);

  std::vector<NodePtr> children;
};

// The first child that does not fail decides; a running child is resumed at the next tick.
class Selector : public CompositeNode {
 public:
  using CompositeNode::CompositeNode;
  BehaviourTreeResult Update(NodeStates states) override;
};

// A selector that starts again from its first child at every tick.
class ActiveSelector : public Selector {
 public:
  using Selector::Selector;
  BehaviourTreeResult Update(NodeStates states) override;
};

// Runs its children in order while they succeed.
class Sequencer : public CompositeNode {
 public:
  using CompositeNode::CompositeNode;
  BehaviourTreeResult Update(NodeStates states) override;
};

}  // namespace Quorven::BT
