/*
 * Builds a node state from a result and stamps it, leaving the child cursor at its zero default.
 */
#include "bt/behaviour_tree_state.h"

#include "engine/core/time.h"

namespace Quorven::BT {

BehaviourTreeNodeState::BehaviourTreeNodeState(BehaviourTreeResult result)
    : Result(result), LastUpdateTime(eng::Time::time()) {}

}  // namespace Quorven::BT
