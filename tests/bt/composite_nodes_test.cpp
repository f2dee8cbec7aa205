/*
 * Runs the two selectors and the sequencer over scripted leaves and checks both their results and
 * the exact order of leaf calls. A table case gives the kind, one script of results per child and
 * the expected ticks; the fixture builds a tree from it, and the test runs that tree repeatedly on
 * one state, so the cursor and a running child carry over between ticks. Leaves write to the
 * fixture's trace, where "A+" marks a start, "A" an update and "A-" an end. Two single tests then
 * look into the state slots, which hold what results and traces alone can't show.
 */
#include "bt/composite_nodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bt/behaviour_tree.h"
#include "bt/bt_test_support.h"
#include "support/case_name.h"

namespace {

using namespace bttest;
using Quorven::BT::ActiveSelector;
using Quorven::BT::BehaviourTree;
using Quorven::BT::NodePtr;
using Quorven::BT::Selector;
using Quorven::BT::Sequencer;

enum class Kind { Selector, ActiveSelector, Sequencer };

// The trace covers this tick alone, because the test clears it before each Run.
struct Tick {
  BehaviourTreeResult result;
  Trace trace;
};

struct CompositeCase {
  std::string name;
  Kind kind;
  // One result per update of that leaf. Once a script is used up its last result repeats: {R, S}
  // answers S on the third update too.
  std::vector<std::vector<BehaviourTreeResult>> scripts;  // leaves "A", "B", ... in child order
  std::vector<Tick> ticks;
};

class CompositeTickTest : public BehaviourTreeTest, public ::testing::WithParamInterface<CompositeCase> {
 protected:
  // Child i takes state slot i + 1, because slot 0 is the root's. Two scripts give leaf "A" in
  // slot 1 and "B" in slot 2, so the tree is told it has 2 + 1 = 3 nodes.
  std::unique_ptr<BehaviourTree> Tree(const CompositeCase& c) {
    std::vector<NodePtr> children;
    for (std::size_t i = 0; i < c.scripts.size(); ++i) {
      children.push_back(Leaf(static_cast<int>(i) + 1, std::string(1, static_cast<char>('A' + i)), c.scripts[i]));
    }
    NodePtr root;
    switch (c.kind) {
      case Kind::Selector:
        root = std::make_unique<Selector>(std::move(children), 0);
        break;
      case Kind::ActiveSelector:
        root = std::make_unique<ActiveSelector>(std::move(children), 0);
        break;
      case Kind::Sequencer:
        root = std::make_unique<Sequencer>(std::move(children), 0);
        break;
    }
    return std::make_unique<BehaviourTree>(std::move(root), static_cast<int>(c.scripts.size()) + 1,
                                           std::make_shared<Quorven::BT::Blackboard::BlackBoard>());
  }
};

TEST_P(CompositeTickTest, RunsChildrenInOrderAndResumesRunningOnes) {
  const CompositeCase& c = GetParam();
  auto tree = Tree(c);
  // The state is made once, outside the loop. Making it inside would lose the cursor and the
  // Running marks, and the cases that resume a child could not pass.
  auto state = tree->Initialize();
  for (std::size_t t = 0; t < c.ticks.size(); ++t) {
    trace.clear();
    tree->Run(state);
    EXPECT_EQ(tree->Result(), c.ticks[t].result) << "tick " << t + 1;
    EXPECT_EQ(trace, c.ticks[t].trace) << "tick " << t + 1;
    EXPECT_EQ(state.NodeStates[0].Result, c.ticks[t].result) << "tick " << t + 1;
  }
}

// In the resuming sequencer case B answers R and then S. Tick 2 therefore shows "B" with neither
// "A" nor "B+", and tick 3 starts over from A because the sequencer had finished. The active
// selector differs: with B still running, tick 2 starts A again and then updates B without a new
// "B+".
INSTANTIATE_TEST_SUITE_P(
    Composites, CompositeTickTest,
    ::testing::Values(
        CompositeCase{"sequencer both succeed in one tick", Kind::Sequencer, {{S}, {S}},
                      {{S, {"A+", "A", "A-", "B+", "B", "B-"}}}},
        CompositeCase{"sequencer resumes its running child only", Kind::Sequencer, {{S}, {R, S}},
                      {{R, {"A+", "A", "A-", "B+", "B"}}, {S, {"B", "B-"}}, {S, {"A+", "A", "A-", "B+", "B", "B-"}}}},
        CompositeCase{"sequencer stops at the first failure", Kind::Sequencer, {{F}, {S}},
                      {{F, {"A+", "A", "A-"}}, {F, {"A+", "A", "A-"}}}},
        CompositeCase{"empty sequencer succeeds", Kind::Sequencer, {}, {{S, {}}}},
        CompositeCase{"selector takes the first child that does not fail", Kind::Selector, {{S}, {S}},
                      {{S, {"A+", "A", "A-"}}}},
        CompositeCase{"selector of failures starts again from the first", Kind::Selector, {{F}, {F}},
                      {{F, {"A+", "A", "A-", "B+", "B", "B-"}}, {F, {"A+", "A", "A-", "B+", "B", "B-"}}}},
        CompositeCase{"selector resumes its running child", Kind::Selector, {{F}, {R, S}},
                      {{R, {"A+", "A", "A-", "B+", "B"}}, {S, {"B", "B-"}}}},
        CompositeCase{"empty selector succeeds", Kind::Selector, {}, {{S, {}}}},
        CompositeCase{"active selector evaluates from the first child every tick", Kind::ActiveSelector,
                      {{F, S}, {R}},
                      {{R, {"A+", "A", "A-", "B+", "B"}}, {S, {"A+", "A", "A-"}}}},
        CompositeCase{"active selector resumes a later child still running", Kind::ActiveSelector, {{F}, {R, R, S}},
                      {{R, {"A+", "A", "A-", "B+", "B"}}, {R, {"A+", "A", "A-", "B"}}, {S, {"A+", "A", "A-", "B", "B-"}}}}),
    testsupport::CaseName{});

// Tick 1 fails A and leaves B running. In tick 2 A succeeds, so the selector is done before it
// reaches B: there is no "B-" in the trace and slot 2 still says Running.
TEST_F(BehaviourTreeTest, ActiveSelectorLeavesAnOvertakenRunningChildUnfinished) {
  std::vector<NodePtr> children;
  children.push_back(Leaf(1, "A", {F, S}));
  children.push_back(Leaf(2, "B", {R}));
  BehaviourTree tree(std::make_unique<ActiveSelector>(std::move(children), 0), 3,
                     std::make_shared<Quorven::BT::Blackboard::BlackBoard>());
  auto state = tree.Initialize();
  tree.Run(state);
  tree.Run(state);
  EXPECT_EQ(tree.Result(), S);
  EXPECT_TRUE(state.NodeStates[2].IsRunning());
  EXPECT_EQ(trace, (Trace{"A+", "A", "A-", "B+", "B", "A+", "A", "A-"}));
}

TEST_F(BehaviourTreeTest, CompositeInitialisationPutsTheCursorOnTheFirstChild) {
  std::vector<NodePtr> children;
  children.push_back(Leaf(1, "A", {R}));
  children.push_back(Leaf(2, "B", {S}));
  children.push_back(nullptr);
  Sequencer sequencer(std::move(children), 0);
  // Slot 0 is for the sequencer and slots 1 and 2 for its leaves. The null child has no slot.
  std::vector<Quorven::BT::BehaviourTreeNodeState> states(3);
  // Failure is planted so that the Success expected below can come from Initialize alone.
  states[0].Result = F;
  sequencer.Initialize(states);
  EXPECT_EQ(states[0].Result, S);
  // The count takes in the null child: two leaves and one null make 3.
  EXPECT_EQ(states[0].Enumerator.count, 3);
  EXPECT_EQ(states[0].Enumerator.index, 0);
  // A missing child ends the walk like the end of the list.
  states[0].Enumerator.index = 2;
  EXPECT_EQ(sequencer.Update(states), S);
  EXPECT_TRUE(trace.empty());
}

}  // namespace
