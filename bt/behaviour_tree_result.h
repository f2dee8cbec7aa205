/*
 * Gives the outcome of a node's run; after Running, the next run skips initialising.
 */
#pragma once
namespace Quorven::BT {

enum class BehaviourTreeResult : int { Success = 0, Failure = 1, Running = 2 };

}  // namespace Quorven::BT
