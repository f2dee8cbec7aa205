#pragma once
// The run state of a built tree: one node state per node, indexed by the node's pre-order number. The caller
// keeps it; the nodes hold none.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bt/behaviour_tree_result.h"

namespace Quorven::BT {

// A composite node's child cursor.
struct BehaviourTreeEnumerator {
  std::int32_t count = 0;
  std::int32_t index = 0;

  BehaviourTreeEnumerator() = default;
  explicit BehaviourTreeEnumerator(std::int32_t childCount) : count(childCount), index(-1) {}

  bool MoveNext() { return ++index < count; }
  void Reset() { index = -1; }
  std::int32_t Current() const { return index; }
  void Dispose() {}
};

struct BehaviourTreeNodeState {
  BehaviourTreeResult Result = BehaviourTreeResult::Success;
  BehaviourTreeEnumerator Enumerator;
  // Engine game time of the node's latest run.
  float LastUpdateTime = 0;

  BehaviourTreeNodeState() = default;
  // Stamped with the current engine time.
  explicit BehaviourTreeNodeState(BehaviourTreeResult result);

  static BehaviourTreeNodeState Success() { return BehaviourTreeNodeState(BehaviourTreeResult::Success); }
  static BehaviourTreeNodeState Failure() { return BehaviourTreeNodeState(BehaviourTreeResult::Failure); }
  static BehaviourTreeNodeState Running() { return BehaviourTreeNodeState(BehaviourTreeResult::Running); }

  bool IsSuccess() const { return Result == BehaviourTreeResult::Success; }
  bool IsFailure() const { return Result == BehaviourTreeResult::Failure; }
  bool IsRunning() const { return Result == BehaviourTreeResult::Running; }
};

struct BehaviourTreeState {
  std::vector<BehaviourTreeNodeState> NodeStates;

  BehaviourTreeState() = default;
  explicit BehaviourTreeState(std::size_t size) : NodeStates(size) {}
};

}  // namespace Quorven::BT
