/*
 * Runs children in order from a cursor stored in the node's state slot, so a later tick can go on
 * where the last one stopped. Selector and Sequencer differ only in the result that moves the
 * cursor on.
 */
#include "bt/composite_nodes.h"

namespace Quorven::BT {

void CompositeNode::Initialize(NodeStates states) {
  BehaviourTreeNodeState& state = StateOf(states);
  state.Result = BehaviourTreeResult::Success;
  state.Enumerator = BehaviourTreeEnumerator(static_cast<std::int32_t>(children.size()));
  state.Enumerator.MoveNext();
}

BehaviourTreeNode* CompositeNode::CurrentChild(const BehaviourTreeNodeState& state) const {
  const std::int32_t index = state.Enumerator.index;
  if (index < 0 || static_cast<std::size_t>(index) >= children.size()) return nullptr;
  return children[static_cast<std::size_t>(index)].get();
}

BehaviourTreeResult CompositeNode::RunChildrenWhile(NodeStates states, BehaviourTreeResult goOnWith) {
  BehaviourTreeNodeState& state = StateOf(states);
  while (BehaviourTreeNode* child = CurrentChild(state)) {
    state.Result = child->Run(states);
    // Leaves before the cursor moves: if child 0 fails and child 1 is Running, a Selector stays at
    // 1 and resumes there.
    if (state.Result != goOnWith) break;
    state.Enumerator.index += 1;
  }
  // With no child to run, this is the stored result, which Initialize sets to Success.
  return state.Result;
}

BehaviourTreeResult Selector::Update(NodeStates states) {
  return RunChildrenWhile(states, BehaviourTreeResult::Failure);
}

BehaviourTreeResult ActiveSelector::Update(NodeStates states) {
  StateOf(states).Enumerator.index = 0;
  return Selector::Update(states);
}

BehaviourTreeResult Sequencer::Update(NodeStates states) {
  return RunChildrenWhile(states, BehaviourTreeResult::Success);
}

}  // namespace Quorven::BT
