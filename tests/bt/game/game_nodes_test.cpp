/*
 * Checks the game's own nodes: those that change, set or compare blackboard entries, the root tick
 * counter and the node that branches on a condition. The fixture owns one blackboard per test;
 * most tests fill it, run a node once through the fixture's helper, and then read the entry, the
 * logged errors or the leaf trace. Tests that need states to last over several runs, or a node
 * with no blackboard, call Run themselves. Global and local entries of one name are separate,
 * which several tests rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bt/game/action/bb_set_node.h"
#include "bt/game/bb_int_change_node.h"
#include "bt/game/condition/bb_bool_condition_node.h"
#include "bt/game/condition/bb_int_condition_node.h"
#include "bt/game/condition_branch_node.h"
#include "bt/game/root_tick_node.h"
#include "bt/bt_test_support.h"
#include "support/case_name.h"

namespace {

using namespace bttest;
using GameLib::BT::BBIntChangeNode;
using GameLib::BT::ConditionBranceNode;
using GameLib::BT::RootTickNode;
using GameLib::BT::Action::BBSetNode;
using GameLib::BT::Condition::BBBoolConditionNode;
using GameLib::BT::Condition::BBIntConditionNode;
using Quorven::BT::BehaviourTreeNodeState;
using Quorven::BT::NodePtr;
using Quorven::BT::Blackboard::BlackBoard;
using Quorven::BT::Blackboard::BlackBoardSetValue;
using Quorven::BT::Blackboard::BlackBoardValue;
using Quorven::BT::Blackboard::CustomValue;
using Quorven::BT::Blackboard::CustomValueType;

class GameNodeTest : public BehaviourTreeTest {
 protected:
  // The base set-up runs first, as this override would otherwise hide it. The new board keeps
  // entries of one test out of the next.
  void SetUp() override {
    BehaviourTreeTest::SetUp();
    board = std::make_shared<BlackBoard>();
  }

  // Attaches the board and clears all slots, so a node run through here starts from blank states
  // while the board's entries stay. Don't use it to resume a running child. `size` must exceed the
  // highest slot index in the tree; the default 8 covers the branch tests, which reach slot 4.
  BehaviourTreeResult RunOnce(Quorven::BT::BehaviourTreeNode& node, std::size_t size = 8) {
    node.SetBlackBoard(board);
    states.assign(size, {});
    return node.Run(states);
  }

  CustomValue Read(const std::string& key, bool isGlobal = false) const { return ValueOf(*board, key, isGlobal); }

  std::shared_ptr<BlackBoard> board;
  std::vector<BehaviourTreeNodeState> states;
};

// The entry is tagged Float, yet the change goes to the int slot: 5 + -3 = 2. The tag and the
// float 2.5 stay as they were.
TEST_F(GameNodeTest, IntChangeAddsToTheIntSlotWhateverTheTag) {
  CustomValue entry;
  entry.valueType = CustomValueType::Float;
  entry.valueInt = 5;
  entry.valueFloat = 2.5f;
  board->SetValuie("gold", entry, true);
  BBIntChangeNode change(0, BlackBoardValue{"gold", {}, true}, -3);
  EXPECT_EQ(RunOnce(change), S);
  const CustomValue after = Read("gold", true);
  EXPECT_EQ(after.valueInt, 2);
  EXPECT_EQ(after.valueType, CustomValueType::Float);
  EXPECT_EQ(after.valueFloat, 2.5f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(GameNodeTest, IntChangeWraps) {
  board->SetValuie("n", Int(2147483647), false);
  BBIntChangeNode change(0, BlackBoardValue{"n", {}, false}, 1);
  EXPECT_EQ(RunOnce(change), S);
  // The lowest int is written as a subtraction because 2147483648 doesn't fit in an int, so
  // negating that literal would give a wider type.
  EXPECT_EQ(Read("n").valueInt, -2147483647 - 1);
}

// Only a local "gold" exists while the node asks for the global one. It must neither fall back to
// the local entry nor create a global one with the value 1.
TEST_F(GameNodeTest, IntChangeOnAnAbsentEntryLogsAndFails) {
  board->SetValuie("gold", Int(5), false);
  BBIntChangeNode change(0, BlackBoardValue{"gold", {}, true}, 1);
  EXPECT_EQ(RunOnce(change), F);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"no bb value"}));
  EXPECT_EQ(Read("gold").valueInt, 5) << "the local of that name is another entry";
}

TEST_F(GameNodeTest, SetWritesTheWholeValueInItsScope) {
  CustomValue value = Bool(true);
  // The value is tagged Bool, so the string is there to show that the whole value is written and
  // not just the slot its tag selects.
  value.valueString = "kept";
  BBSetNode set(0, BlackBoardSetValue{"alert", value, false});
  EXPECT_EQ(RunOnce(set), S);
  EXPECT_TRUE(Read("alert").valueBool);
  EXPECT_EQ(Read("alert").valueString, "kept");
  BBSetNode overwrite(0, BlackBoardSetValue{"alert", Bool(false), false});
  EXPECT_EQ(RunOnce(overwrite), S);
  EXPECT_FALSE(Read("alert").valueBool);
  CustomValue ignored;
  // A global of the same name must still be absent after two local writes.
  EXPECT_FALSE(board->TryGetValue("alert", true, ignored));
}

struct ConditionCase {
  std::string name;
  // When false, `entry` is not put on the board and its value has no effect.
  bool present;
  CustomValue entry;
  bool isBigger;
  bool expectedFlag;  // for the bool condition
  BehaviourTreeResult intResult;
  BehaviourTreeResult boolResult;
};

class ConditionNodeTest : public GameNodeTest, public ::testing::WithParamInterface<ConditionCase> {};

// The int condition compares with 3; the bool condition expects `expectedFlag`.
TEST_P(ConditionNodeTest, ComparesTheEntry) {
  const ConditionCase& c = GetParam();
  if (c.present) board->SetValuie("v", c.entry, false);
  // `isBigger` picks between "above 3" and "at most 3", so an entry equal to the limit meets only
  // the second: 3 gives Failure with true and Success with false.
  BBIntConditionNode isInt(0, "v", false, c.isBigger, 3);
  EXPECT_EQ(RunOnce(isInt), c.intResult);
  BBBoolConditionNode isFlag(0, "v", false, c.expectedFlag);
  EXPECT_EQ(RunOnce(isFlag), c.boolResult);
}

// Each row puts one entry before both conditions, even where its tag suits just one of them.
// Int(4) reads as a clear flag, and Bool(true) as an int that is not above 3. An absent entry
// raises no failure of its own: it is compared as 0 and false.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ConditionNodeTest,
    ::testing::Values(ConditionCase{"bigger 4 than 3", true, Int(4), true, false, S, S},
                      ConditionCase{"bigger 3 than 3", true, Int(3), true, false, F, S},
                      ConditionCase{"at most 3 for 3", true, Int(3), false, true, S, F},
                      ConditionCase{"at most 3 for 4", true, Int(4), false, false, F, S},
                      ConditionCase{"absent counts as 0 and false", false, {}, false, false, S, S},
                      ConditionCase{"absent is not bigger", false, {}, true, true, F, F},
                      ConditionCase{"flag set expected set", true, Bool(true), true, true, F, S},
                      ConditionCase{"flag set expected clear", true, Bool(true), false, false, S, F}),
    testsupport::CaseName{});

TEST_F(GameNodeTest, RootTickCountsFromZeroThenRunsItsChild) {
  RootTickNode tick(0, "ticks", false, Leaf(1, "A", {R, S}));
  tick.SetBlackBoard(board);
  // These slots are kept across the three runs. RunOnce would clear them, and the second run would
  // start the leaf again and not resume it.
  std::vector<BehaviourTreeNodeState> slots(2);
  EXPECT_EQ(tick.Run(slots), R);
  EXPECT_EQ(Read("ticks").valueInt, 0);
  EXPECT_EQ(tick.Run(slots), S);
  EXPECT_EQ(tick.Run(slots), S);
  // The first run writes 0 to the absent entry, the second 1 and the third 2. The counter moves on
  // while the child is still running too, as the second run resumes the leaf without a new "A+".
  EXPECT_EQ(Read("ticks").valueInt, 2);
  EXPECT_EQ(trace, (Trace{"A+", "A", "A", "A-", "A+", "A", "A-"}));
}

// The int slot decides the next count, 6 + 1 = 7, although the entry is tagged Float. Unlike the
// int change node, which keeps the rest of the entry, this one replaces it whole: the tag becomes
// Int, and the float and the string are lost.
TEST_F(GameNodeTest, RootTickContinuesFromTheIntSlotAndWritesAFreshIntValue) {
  CustomValue entry;
  entry.valueType = CustomValueType::Float;
  entry.valueInt = 6;
  entry.valueFloat = 9.5f;
  entry.valueString = "gone";
  board->SetValuie("ticks", entry, true);
  RootTickNode tick(0, "ticks", true, Leaf(1, "A", {S}));
  EXPECT_EQ(RunOnce(tick), S);
  const CustomValue after = Read("ticks", true);
  EXPECT_EQ(after.valueType, CustomValueType::Int);
  EXPECT_EQ(after.valueInt, 7);
  EXPECT_EQ(after.valueFloat, 0.0f);
  EXPECT_TRUE(after.valueString.empty());
}

struct BranchCase {
  std::string name;
  BehaviourTreeResult condition;
  // When false, all three branches are null, not just the chosen one.
  bool withBranches;
  BehaviourTreeResult expected;
  Trace trace;
};

class ConditionBranchTest : public GameNodeTest, public ::testing::WithParamInterface<BranchCase> {};

// Each branch answers something other than the condition did, so the result too shows which one ran.
TEST_P(ConditionBranchTest, RunsTheConditionThenTheChosenBranch) {
  const BranchCase& c = GetParam();
  // Slot 1 is the condition's, and slots 2 to 4 belong to the branches for Success, Failure and
  // Running.
  NodePtr success = c.withBranches ? Leaf(2, "yes", {F}) : nullptr;
  NodePtr fail = c.withBranches ? Leaf(3, "no", {S}) : nullptr;
  NodePtr running = c.withBranches ? Leaf(4, "wait", {R}) : nullptr;
  ConditionBranceNode branch(0, Leaf(1, "if", {c.condition}), std::move(success), std::move(fail),
                             std::move(running));
  EXPECT_EQ(RunOnce(branch), c.expected);
  EXPECT_EQ(trace, c.trace);
}

// With condition S the "yes" leaf runs and answers F, so the node answers F. A running condition
// gets no "if-", as it hasn't ended, and the "wait" branch starts in the same run. Where the
// chosen branch is null the node answers Failure whatever the condition said, Success included.
INSTANTIATE_TEST_SUITE_P(
    Branches, ConditionBranchTest,
    ::testing::Values(BranchCase{"success", S, true, F, {"if+", "if", "if-", "yes+", "yes", "yes-"}},
                      BranchCase{"failure", F, true, S, {"if+", "if", "if-", "no+", "no", "no-"}},
                      BranchCase{"running", R, true, R, {"if+", "if", "wait+", "wait"}},
                      BranchCase{"success without branch", S, false, F, {"if+", "if", "if-"}},
                      BranchCase{"failure without branch", F, false, F, {"if+", "if", "if-"}},
                      BranchCase{"running without branch", R, false, F, {"if+", "if"}}),
    testsupport::CaseName{});

TEST_F(GameNodeTest, NodeBuiltWithoutABlackBoardThrowsANamedError) {
  // Run is called directly, because RunOnce would attach the fixture's board.
  BBSetNode set(0, BlackBoardSetValue{"alert", Bool(true), false});
  std::vector<BehaviourTreeNodeState> slots(1);
  EXPECT_THROW(set.Run(slots), std::logic_error);
}

}  // namespace
