#pragma once
// A node of a built tree. Nodes never change after the build and hold no run state: each run reads and writes the
// node's slot (at its pre-order number) in the caller's state array.
#include <memory>
#include <span>

#include "bt/behaviour_tree_result.h"
#include "bt/behaviour_tree_state.h"
#include "bt/blackboard/black_board.h"

namespace Quorven::BT {

using NodeStates = std::span<BehaviourTreeNodeState>;

class BehaviourTreeNode {
 public:
  explicit BehaviourTreeNode(int index) : nodeIndex(index) {}
  virtual ~BehaviourTreeNode() = default;
  BehaviourTreeNode(const BehaviourTreeNode&) = delete;
  BehaviourTreeNode& operator=(const BehaviourTreeNode&) = delete;

  virtual void Initialize(NodeStates states) { (void)states; }
  virtual BehaviourTreeResult Update(NodeStates states) = 0;
  virtual void Finalize(NodeStates states) { (void)states; }

  // Stamps the slot, initialises the node unless it was running, updates it, and finalises it unless it is still
  // running. A slot outside the array throws std::out_of_range.
  BehaviourTreeResult Run(NodeStates states);

  void SetBlackBoard(std::shared_ptr<Blackboard::BlackBoard> board) { blackBoard = std::move(board); }
  int NodeIndex() const { return nodeIndex; }

 protected:
  BehaviourTreeNodeState& StateOf(NodeStates states) const;
  // The tree's blackboard; a node built without one throws std::logic_error.
  Blackboard::BlackBoard& Board() const;

  int nodeIndex;
  std::shared_ptr<Blackboard::BlackBoard> blackBoard;
};

using NodePtr = std::unique_ptr<BehaviourTreeNode>;

}  // namespace Quorven::BT
