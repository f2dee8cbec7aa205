/*
 * Evaluates the child and translates its result. Each Update gets the child's result from
 * UpdateChild and passes its answer through Decide, which keeps the decorator's slot equal to what
 * it returns.
 */
#include "bt/decorator_nodes.h"

#include <stdexcept>

namespace Quorven::BT {

DecoratorNode::DecoratorNode(NodePtr child, int index) : BehaviourTreeNode(index), child(std::move(child)) {
  // Needs this-> because the parameter of the same name hides the member and has already been
  // moved from.
  if (!this->child) throw std::invalid_argument("a decorator node needs a child");
}

BehaviourTreeResult DecoratorNode::Decide(NodeStates states, BehaviourTreeResult result) {
  StateOf(states).Result = result;
  return result;
}

BehaviourTreeResult InverterNode::Update(NodeStates states) {
  switch (const BehaviourTreeResult result = UpdateChild(states)) {
    case BehaviourTreeResult::Success:
      return Decide(states, BehaviourTreeResult::Failure);
    case BehaviourTreeResult::Failure:
      return Decide(states, BehaviourTreeResult::Success);
    default:
      return Decide(states, result);
  }
}

BehaviourTreeResult ResultReplacerNode::Update(NodeStates states) {
  switch (const BehaviourTreeResult result = UpdateChild(states)) {
    case BehaviourTreeResult::Success:
      return Decide(states, fromSuccess);
    case BehaviourTreeResult::Failure:
      return Decide(states, fromFailure);
    case BehaviourTreeResult::Running:
      return Decide(states, fromRunning);
    // A result outside the three cases passes through unchanged.
    default:
      return Decide(states, result);
  }
}

}  // namespace Quorven::BT
