/*
 * Checks how the two decorators turn their child's result into their own, and what that means for
 * a composite placed under one. The table test runs a decorator once over a scripted leaf, with
 * slot 0 for the decorator and slot 1 for the leaf in a plain vector of states, and then inspects
 * both slots. A further test runs an inverter over a sequencer twice on the same states to show
 * what the cursor left behind does to the second run.
 */
#include "bt/decorator_nodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bt/composite_nodes.h"
#include "bt/bt_test_support.h"
#include "support/case_name.h"

namespace {

using namespace bttest;
using Quorven::BT::BehaviourTreeNodeState;
using Quorven::BT::InverterNode;
using Quorven::BT::NodePtr;
using Quorven::BT::ResultReplacerNode;

struct DecoratorCase {
  std::string name;
  bool inverter;  // else a result replacer with `mapping` for Success, Failure, Running
  // Left empty for the inverter cases, as the test reads its three entries only when `inverter` is
  // false.
  std::vector<BehaviourTreeResult> mapping;
  BehaviourTreeResult child;
  BehaviourTreeResult expected;
};

class DecoratorResultTest : public BehaviourTreeTest, public ::testing::WithParamInterface<DecoratorCase> {};

// The child is updated directly: not initialised, finalised or stamped, and its slot is left alone.
TEST_P(DecoratorResultTest, MapsTheChildsUpdate) {
  const DecoratorCase& c = GetParam();
  NodePtr decorator;
  if (c.inverter) {
    decorator = std::make_unique<InverterNode>(Leaf(1, "A", {c.child}), 0);
  } else {
    decorator = std::make_unique<ResultReplacerNode>(Leaf(1, "A", {c.child}), 0, c.mapping[0], c.mapping[1],
                                                     c.mapping[2]);
  }
  // Frames pass first so that a stamp with the current time can be told from the 0 of an untouched
  // slot.
  RunFrames(3);
  std::vector<BehaviourTreeNodeState> states(2);
  // Running is planted in the child's slot so that a write by the decorator would show in the
  // cases where the child answers Success or Failure.
  states[1].Result = R;
  EXPECT_EQ(decorator->Run(states), c.expected);
  EXPECT_EQ(states[0].Result, c.expected);
  EXPECT_FLOAT_EQ(states[0].LastUpdateTime, eng::Time::time());
  EXPECT_EQ(trace, (Trace{"A"}));
  EXPECT_EQ(states[1].Result, R);
  EXPECT_EQ(states[1].LastUpdateTime, 0.0f);
}

const std::vector<BehaviourTreeResult> kDefaults = {S, F, R};
// No result maps to itself here: Success gives Failure, Failure gives Running and Running gives
// Success. A mapping that is ignored or passed in the wrong order therefore shows, which kDefaults
// can't reveal for an ignored one.
const std::vector<BehaviourTreeResult> kRotated = {F, R, S};

INSTANTIATE_TEST_SUITE_P(
    Decorators, DecoratorResultTest,
    ::testing::Values(DecoratorCase{"inverter success", true, {}, S, F},
                      DecoratorCase{"inverter failure", true, {}, F, S},
                      DecoratorCase{"inverter running", true, {}, R, R},
                      DecoratorCase{"replacer defaults success", false, kDefaults, S, S},
                      DecoratorCase{"replacer defaults failure", false, kDefaults, F, F},
                      DecoratorCase{"replacer defaults running", false, kDefaults, R, R},
                      DecoratorCase{"replacer from success", false, kRotated, S, F},
                      DecoratorCase{"replacer from failure", false, kRotated, F, R},
                      DecoratorCase{"replacer from running", false, kRotated, R, S}),
    testsupport::CaseName{});

// Nothing initialises a composite under a decorator: it walks from a zero-filled cursor, and once past its last
// child it keeps answering its last result without running any child.
TEST_F(BehaviourTreeTest, CompositeUnderADecoratorIsNeverInitialised) {
  std::vector<NodePtr> children;
  children.push_back(Leaf(2, "A", {S}));
  children.push_back(Leaf(3, "B", {S}));
  // The inverter uses slot 0, the sequencer slot 1 and the leaves slots 2 and 3, hence the four
  // states below.
  InverterNode inverter(std::make_unique<Quorven::BT::Sequencer>(std::move(children), 1), 0);
  std::vector<BehaviourTreeNodeState> states(4);
  EXPECT_EQ(inverter.Run(states), F);
  EXPECT_EQ(trace, (Trace{"A+", "A", "A-", "B+", "B", "B-"}));
  // The cursor stands at 2, one past the last of the two children, and nothing moves it back. The
  // second Run starts from there, so no leaf runs, and the sequencer's repeated Success is
  // inverted to Failure again.
  EXPECT_EQ(states[1].Enumerator.index, 2);
  trace.clear();
  EXPECT_EQ(inverter.Run(states), F);
  EXPECT_TRUE(trace.empty());
}

// The check is in the constructor, so a decorator without a child fails when it is built and not
// at its first run.
TEST(DecoratorNode, RefusesAMissingChild) {
  EXPECT_THROW(InverterNode(nullptr, 0), std::invalid_argument);
}

}  // namespace
