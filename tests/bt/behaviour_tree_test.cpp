/*
 * Checks how a tree run reads and writes state that the caller keeps outside the tree. The
 * scripted leaves append to one trace, which gives the exact order of initialise, update and
 * finalise calls, while the slots in the state show which nodes ran and when. A caller gets its
 * state from Initialize and passes the same object to later runs, because a running node resumes
 * from its slot.
 */
#include "bt/behaviour_tree.h"

#include <gtest/gtest.h>

#include <vector>

#include "bt/composite_nodes.h"
#include "bt/decorator_nodes.h"
#include "bt/bt_test_support.h"

namespace {

using namespace bttest;
using Quorven::BT::BehaviourTree;
using Quorven::BT::BehaviourTreeNodeState;
using Quorven::BT::BehaviourTreeState;
using Quorven::BT::NodePtr;

// A slot that was never written must not look like a running node, or a first run would resume
// instead of starting from the top.
TEST(BehaviourTreeNodeState, ZeroFilledStateReadsAsSuccess) {
  const BehaviourTreeState state(2);
  ASSERT_EQ(state.NodeStates.size(), 2u);
  EXPECT_TRUE(state.NodeStates[1].IsSuccess());
  EXPECT_EQ(state.NodeStates[1].Enumerator.count, 0);
  EXPECT_EQ(state.NodeStates[1].Enumerator.index, 0);
  EXPECT_EQ(state.NodeStates[1].LastUpdateTime, 0.0f);
}

TEST_F(BehaviourTreeTest, StateMadeWithAResultIsStampedWithTheEngineTime) {
  // Moves the engine clock past zero, which tells a stamped time from the default 0.
  RunFrames(4);
  const BehaviourTreeNodeState running = BehaviourTreeNodeState::Running();
  EXPECT_TRUE(running.IsRunning());
  EXPECT_FALSE(running.IsSuccess());
  EXPECT_GT(running.LastUpdateTime, 0.0f);
  EXPECT_FLOAT_EQ(running.LastUpdateTime, eng::Time::time());
  EXPECT_EQ(running.Enumerator.count, 0);
  EXPECT_EQ(running.Enumerator.index, 0);
  EXPECT_TRUE(BehaviourTreeNodeState::Failure().IsFailure());
}

TEST(BehaviourTreeEnumerator, CountsFromMinusOne) {
  // A count of 2 allows two moves from the starting -1; the third is refused.
  Quorven::BT::BehaviourTreeEnumerator cursor(2);
  EXPECT_EQ(cursor.Current(), -1);
  EXPECT_TRUE(cursor.MoveNext());
  EXPECT_TRUE(cursor.MoveNext());
  EXPECT_FALSE(cursor.MoveNext());
  cursor.Reset();
  EXPECT_EQ(cursor.Current(), -1);
}

class TreeTickTest : public BehaviourTreeTest {
 protected:
  // 0 selector [1 sequencer [2 A, 3 B], 4 C]
  std::unique_ptr<BehaviourTree> Tree(std::vector<BehaviourTreeResult> a, std::vector<BehaviourTreeResult> b,
                                      std::vector<BehaviourTreeResult> c) {
    std::vector<NodePtr> inner;
    inner.push_back(Leaf(2, "A", std::move(a)));
    inner.push_back(Leaf(3, "B", std::move(b)));
    std::vector<NodePtr> outer;
    outer.push_back(std::make_unique<Quorven::BT::Sequencer>(std::move(inner), 1));
    outer.push_back(Leaf(4, "C", std::move(c)));
    // The size 5 covers indices 0 to 4. An index is the node's slot in the state, so the numbers
    // given to the nodes above must stay unique and below it.
    return std::make_unique<BehaviourTree>(std::make_unique<Quorven::BT::Selector>(std::move(outer), 0), 5,
                                           std::make_shared<Quorven::BT::Blackboard::BlackBoard>());
  }
};

TEST_F(TreeTickTest, RunsNodesInPreOrderAndStampsEachRunNode) {
  auto tree = Tree({S}, {F}, {R, S});
  auto state = tree->Initialize();
  RunFrames(2);
  const float first = eng::Time::time();
  tree->Run(state);
  EXPECT_EQ(tree->Result(), R);
  // A succeeds, so the sequencer goes on to B; B fails it, so the selector tries C, which is still
  // running and gets no finalise call.
  EXPECT_EQ(trace, (Trace{"A+", "A", "A-", "B+", "B", "B-", "C+", "C"}));
  for (const BehaviourTreeNodeState& node : state.NodeStates) EXPECT_FLOAT_EQ(node.LastUpdateTime, first);

  // The selector resumes at C; the sequencer's subtree is not run, so its stamps stay.
  RunFrames(1);
  trace.clear();
  tree->Run(state);
  EXPECT_EQ(tree->Result(), S);
  EXPECT_EQ(trace, (Trace{"C", "C-"}));
  EXPECT_FLOAT_EQ(state.NodeStates[1].LastUpdateTime, first);
  EXPECT_FLOAT_EQ(state.NodeStates[4].LastUpdateTime, eng::Time::time());
  EXPECT_GT(state.NodeStates[4].LastUpdateTime, first);
}

TEST_F(TreeTickTest, CallersWithTheirOwnStatesDoNotMeet) {
  // Only the slots are per caller. The script positions live in the leaves, so B gives Running to
  // the first caller and Success to the second.
  auto tree = Tree({S}, {R, S}, {S});
  auto first = tree->Initialize();
  auto second = tree->Initialize();
  tree->Run(first);
  EXPECT_TRUE(first.NodeStates[3].IsRunning());
  EXPECT_TRUE(second.NodeStates[3].IsSuccess());
  trace.clear();
  tree->Run(second);
  // The second caller starts from the top: its own slots say nothing runs.
  EXPECT_EQ(trace, (Trace{"A+", "A", "A-", "B+", "B", "B-"}));
}

TEST_F(TreeTickTest, StateShorterThanTheTreeIsAnError) {
  auto tree = Tree({S}, {S}, {S});
  // Four slots cannot hold indices 0 to 4, and this is found before a leaf is touched; six merely
  // leave one spare.
  BehaviourTreeState shorter(4);
  EXPECT_THROW(tree->Run(shorter), std::length_error);
  EXPECT_TRUE(trace.empty());
  BehaviourTreeState longer(6);
  tree->Run(longer);
  EXPECT_EQ(tree->Result(), S);
}

TEST_F(BehaviourTreeTest, NodeWithoutASlotIsAnErrorNotAStrayWrite) {
  auto leaf = Leaf(3, "A", {S});
  std::vector<BehaviourTreeNodeState> states(3);
  EXPECT_THROW(leaf->Run(states), std::out_of_range);
}

}  // namespace
