/*
 * Reads an entry, changes its number and writes it back under the same name and scope.
 */
#include "bt/game/bb_int_change_node.h"

#include "engine/core/log.h"
#include "engine/core/math/wrap.h"

namespace GameLib::BT {

using Quorven::BT::BehaviourTreeResult;

BehaviourTreeResult BBIntChangeNode::Update(Quorven::BT::NodeStates) {
  Quorven::BT::Blackboard::CustomValue value;
  if (!Board().TryGetValue(blackBoardValue.valueName, blackBoardValue.isGlobalVariable, value)) {
    eng::Log::Error("no bb value");
    return BehaviourTreeResult::Failure;
  }
  // Changes a local value, which reaches the board only through the write below: 5 with a change
  // of -2 is stored as 3.
  value.valueInt = eng::WrapAdd(value.valueInt, changeNumber);
  Board().SetValuie(blackBoardValue.valueName, value, blackBoardValue.isGlobalVariable);
  return BehaviourTreeResult::Success;
}

}  // namespace GameLib::BT
