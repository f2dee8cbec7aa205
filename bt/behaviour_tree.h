#pragma once
// A built tree: its root, its size (the length of a state array) and its blackboard. One tree serves any number of
// callers, each ticking it with a state of its own.
#include <memory>
#include <string>

#include "bt/ai_behaviour.h"
#include "bt/behaviour_tree_node.h"

namespace Quorven::BT {

class BehaviourTree : public IAIBehaviour<BehaviourTreeState> {
 public:
  BehaviourTree(NodePtr root, int size, std::shared_ptr<Blackboard::BlackBoard> blackBoard);

  // A zero-filled state of `size` node states.
  BehaviourTreeState Initialize() override;
  // One tick. A state array shorter than the tree throws std::length_error and leaves Result as it was.
  void Run(BehaviourTreeState& state) override;
  void SetBBValue(const std::string& key, const Blackboard::CustomValue& value, bool isGlobal);

  BehaviourTreeResult Result() const { return result; }
  const BehaviourTreeNode& Root() const { return *root; }
  Blackboard::BlackBoard& BlackBoard() { return *blackBoard; }

  const int size;

 protected:
  std::shared_ptr<Blackboard::BlackBoard> blackBoard;

 private:
  NodePtr root;
  BehaviourTreeResult result = BehaviourTreeResult::Success;
};

}  // namespace Quorven::BT
