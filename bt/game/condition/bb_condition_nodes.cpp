/*
 * Evaluates both blackboard conditions afresh on each Update, keeping nothing between ticks.
 */
#include "bt/game/condition/bb_bool_condition_node.h"
#include "bt/game/condition/bb_int_condition_node.h"

namespace GameLib::BT::Condition {

using Quorven::BT::BehaviourTreeResult;
using Quorven::BT::Blackboard::CustomValue;

namespace {
// Gives only Success or Failure, so these conditions are never Running.
BehaviourTreeResult SuccessIf(bool holds) { return holds ? BehaviourTreeResult::Success : BehaviourTreeResult::Failure; }
}  // namespace

// An absent entry reads as the zero-filled value: false, 0.
BehaviourTreeResult BBBoolConditionNode::Update(Quorven::BT::NodeStates) {
  CustomValue entry;
  Board().TryGetValue(key, isGlobal, entry);
  return SuccessIf(entry.valueBool == value);
}

BehaviourTreeResult BBIntConditionNode::Update(Quorven::BT::NodeStates) {
  CustomValue entry;
  Board().TryGetValue(key, isGlobal, entry);
  // The two tests are exact opposites: against 5, an entry of 5 fails with isBigger and succeeds
  // without it.
  return SuccessIf(isBigger ? entry.valueInt > compareValue : entry.valueInt <= compareValue);
}

}  // namespace GameLib::BT::Condition
