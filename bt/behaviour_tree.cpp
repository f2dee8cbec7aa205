/*
 * Runs a tree one tick at a time against a state array that the caller owns. Initialize makes an
 * array of the right length; Run checks that length, hands the array to the root and keeps the
 * root's result until the next tick.
 */
#include "bt/behaviour_tree.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Quorven::BT {

BehaviourTree::BehaviourTree(NodePtr root, int size, std::shared_ptr<Blackboard::BlackBoard> blackBoard)
    : size(size), blackBoard(std::move(blackBoard)), root(std::move(root)) {
  // The parameter has been moved from by now, so only the member can tell whether a root was
  // given.
  if (!this->root) throw std::invalid_argument("a behaviour tree needs a root node");
  if (size < 1) throw std::invalid_argument(fmt::format("a behaviour tree of {} nodes", size));
}

BehaviourTreeState BehaviourTree::Initialize() { return BehaviourTreeState(static_cast<std::size_t>(size)); }

void BehaviourTree::Run(BehaviourTreeState& state) {
  if (state.NodeStates.size() < static_cast<std::size_t>(size)) {
    throw std::length_error(fmt::format("a state of {} node states for a behaviour tree of {} nodes",
                                        state.NodeStates.size(), size));
  }
  // Assigned only once the root returns, so a node that throws leaves the earlier result in place.
  result = root->Run(state.NodeStates);
}

void BehaviourTree::SetBBValue(const std::string& key, const Blackboard::CustomValue& value, bool isGlobal) {
  blackBoard->SetValuie(key, value, isGlobal);
}

}  // namespace Quorven::BT
