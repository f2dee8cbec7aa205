/*
 * Drives one node through initialise, update and finalise against its slot in the caller's state
 * array. The result left in the slot decides whether the next run starts the node afresh or
 * carries on with it.
 */
#include "bt/behaviour_tree_node.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/time.h"

namespace Quorven::BT {

BehaviourTreeNodeState& BehaviourTreeNode::StateOf(NodeStates states) const {
  if (nodeIndex < 0 || static_cast<std::size_t>(nodeIndex) >= states.size()) {
    throw std::out_of_range(
        fmt::format("behaviour-tree node {} has no slot in a state array of {}", nodeIndex, states.size()));
  }
  return states[static_cast<std::size_t>(nodeIndex)];
}

Blackboard::BlackBoard& BehaviourTreeNode::Board() const {
  if (!blackBoard) throw std::logic_error(fmt::format("behaviour-tree node {} has no blackboard", nodeIndex));
  return *blackBoard;
}

BehaviourTreeResult BehaviourTreeNode::Run(NodeStates states) {
  BehaviourTreeNodeState& state = StateOf(states);
  const BehaviourTreeResult previous = state.Result;
  state.LastUpdateTime = eng::Time::time();
  // A default slot holds Success, so the first run initialises as well. Updates giving Running,
  // Running, Success initialise once, before the first, and finalise once, after the last.
  if (previous != BehaviourTreeResult::Running) Initialize(states);
  const BehaviourTreeResult result = Update(states);
  state.Result = result;
  if (result == BehaviourTreeResult::Running) return result;
  Finalize(states);
  // Read again from the slot, because Finalize is handed the states and may have changed the
  // result.
  return state.Result;
}

}  // namespace Quorven::BT
