/*
 * Runs the state machine on states and transitions that write to one shared Log, then compares the
 * exact sequence of entries, so both what ran and in which order are checked. In the entries, "?"
 * marks a condition being evaluated, "t+" a transition being entered, and "any" stands in for the
 * source of a from-any transition. A table of cases covers a single OnLogic step after Init. The
 * separate tests cover start-up, transitions that keep a count between steps, and actions attached
 * to a change that may have to wait for StateCanExit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/fsm/state_machine.h"
#include "engine/fsm/fsm_probes.h"

namespace {

using eng::fsm::StateMachine;
using eng::fsm::TransitionBase;
using fsm_probes::Id;
using fsm_probes::Log;
using fsm_probes::LoggedTransition;
using State = fsm_probes::RecordingState<Id>;

struct StateSetup {
  Id id;
  bool needsExitTime = false;
  bool isGhostState = false;
};

// Plain data instead of transition objects, because LogicCase values get copied into the test
// parameters while the real transitions need the Log that each test run creates for itself.
struct TransitionSetup {
  bool fromAny;
  Id from;
  Id to;
  bool holds;
};

TransitionSetup Direct(Id from, Id to, bool holds) { return {false, from, to, holds}; }
// The Id::A here is only a filler: a from-any transition has no single source, and its log entries
// print "any" in that place.
TransitionSetup FromAny(Id to, bool holds) { return {true, Id::A, to, holds}; }

// One row of the table: the machine to build and what must be seen after a single step. Most rows
// leave pending out, which means that no change may be left waiting.
struct LogicCase {
  const char* name;
  std::vector<StateSetup> states;  // the first one starts
  std::vector<TransitionSetup> transitions;
  Log log;  // one logic step
  Id active;
  bool pending = false;
};

class StateMachineLogic : public testing::TestWithParam<LogicCase> {};

TEST_P(StateMachineLogic, OneStepTriesTransitionsInOrderThenRunsTheActiveState) {
  const LogicCase& c = GetParam();
  Log log;
  StateMachine<Id> machine;
  // States go in first and in table order, since the first one added is the one Init starts in.
  for (const StateSetup& s : c.states) {
    machine.AddState(s.id, std::make_unique<State>(log, s.needsExitTime, s.isGhostState));
  }
  // The order within the direct group and within the from-any group is the order of evaluation.
  // The order between the two groups has no effect: "DirectWinsOverFromAny" adds the from-any
  // transition first and still expects "? A->B" as the first entry.
  for (const TransitionSetup& t : c.transitions) {
    if (t.fromAny) machine.AddTransitionFromAny(LoggedTransition(log, t.from, t.to, t.holds, true));
    else machine.AddTransition(LoggedTransition(log, t.from, t.to, t.holds));
  }
  machine.Init();
  // Init already logs the entering of the start state and its transitions, so the log is emptied
  // to leave just the entries of the step under test.
  log.clear();

  machine.OnLogic();

  EXPECT_EQ(log, c.log);
  EXPECT_EQ(machine.ActiveStateId(), c.active);
  EXPECT_EQ(machine.HasPendingTransition(), c.pending);
}

const std::vector<StateSetup> kPlain = {{Id::A}, {Id::B}, {Id::C}, {Id::D}};

// The ghost rows are the least obvious. In "GhostStatesChainWithinOneStep" A changes to B, and as
// B is a ghost state its own transitions are entered and tried at once, which leads on to C and
// then to D, the only state whose logic runs. After entering a ghost state only its direct
// transitions are tried: in "GhostStateStaysWhenNoneOfItsTransitionsHolds" the from-any transition
// to C would hold, yet it leaves no entry and B stays active.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateMachineLogic,
    testing::Values(
        LogicCase{"NothingHoldsEverythingIsEvaluated",
                  kPlain,
                  {Direct(Id::A, Id::B, false), FromAny(Id::C, false), FromAny(Id::D, false)},
                  {"? A->B", "? any->C", "? any->D", "logic A"},
                  Id::A},
        LogicCase{"DirectWinsOverFromAny",
                  kPlain,
                  {FromAny(Id::C, true), Direct(Id::A, Id::B, true)},
                  {"? A->B", "exit A", "enter B", "logic B"},
                  Id::B},
        LogicCase{"FromAnyOnlyWhenNoDirectHolds",
                  kPlain,
                  {Direct(Id::A, Id::B, false), FromAny(Id::C, true)},
                  {"? A->B", "? any->C", "exit A", "enter C", "logic C"},
                  Id::C},
        LogicCase{"OnlyTheActiveStatesDirectTransitionsCount",
                  kPlain,
                  {Direct(Id::B, Id::C, true), FromAny(Id::D, false)},
                  {"? any->D", "logic A"},
                  Id::A},
        LogicCase{"FromAnyToTheActiveStateIsNotEvaluated",
                  kPlain,
                  {FromAny(Id::A, true), FromAny(Id::B, true)},
                  {"? any->B", "exit A", "enter B", "logic B"},
                  Id::B},
        LogicCase{"LaterDirectConditionsAreNotEvaluated",
                  kPlain,
                  {Direct(Id::A, Id::B, false), Direct(Id::A, Id::C, true), Direct(Id::A, Id::D, true),
                   FromAny(Id::D, true)},
                  {"? A->B", "? A->C", "exit A", "enter C", "logic C"},
                  Id::C},
        LogicCase{"LaterFromAnyConditionsAreNotEvaluated",
                  kPlain,
                  {FromAny(Id::B, false), FromAny(Id::C, true), FromAny(Id::D, true)},
                  {"? any->B", "? any->C", "exit A", "enter C", "logic C"},
                  Id::C},
        LogicCase{"HoldingTransitionWaitsForExitTimeAndEndsTheSearch",
                  {{Id::A, true}, {Id::B}, {Id::C}},
                  {Direct(Id::A, Id::B, true), FromAny(Id::C, true)},
                  {"? A->B", "exitRequest A", "logic A"},
                  Id::A,
                  true},
        LogicCase{"EnteredStatesTransitionsEnterInOrder",
                  kPlain,
                  {Direct(Id::A, Id::B, true), Direct(Id::B, Id::C, true), Direct(Id::B, Id::D, true)},
                  {"? A->B", "exit A", "enter B", "t+ B->C", "t+ B->D", "logic B"},
                  Id::B},
        LogicCase{"GhostStatesChainWithinOneStep",
                  {{Id::A}, {Id::B, false, true}, {Id::C, false, true}, {Id::D}},
                  {Direct(Id::A, Id::B, true), Direct(Id::B, Id::C, true), Direct(Id::C, Id::D, true),
                   FromAny(Id::A, true)},
                  {"? A->B", "exit A", "enter B", "t+ B->C", "? B->C", "exit B", "enter C", "t+ C->D", "? C->D",
                   "exit C", "enter D", "logic D"},
                  Id::D},
        LogicCase{"GhostStateStaysWhenNoneOfItsTransitionsHolds",
                  {{Id::A}, {Id::B, false, true}, {Id::C}},
                  {Direct(Id::A, Id::B, true), Direct(Id::B, Id::C, false), FromAny(Id::C, true)},
                  {"? A->B", "exit A", "enter B", "t+ B->C", "? B->C", "logic B"},
                  Id::B},
        LogicCase{"GhostStateThatNeedsExitTimeStoresTheChange",
                  {{Id::A}, {Id::B, true, true}, {Id::C}},
                  {Direct(Id::A, Id::B, true), Direct(Id::B, Id::C, true)},
                  {"? A->B", "exit A", "enter B", "t+ B->C", "? B->C", "exitRequest B", "logic B"},
                  Id::B,
                  true}),
    [](const testing::TestParamInfo<LogicCase>& info) { return std::string(info.param.name); });

// The start state is a ghost, so its direct transition is tried during Init itself, and this
// happens before the from-any transitions are entered. Those enter in the order they were added, B
// before A, even though the direct one was added between them.
TEST(StateMachineStart, EntersTheStartStateThenItsTransitionsThenTheFromAnyOnes) {
  Log log;
  StateMachine<Id> machine;
  machine.AddState(Id::A, std::make_unique<State>(log, false, /*isGhostState=*/true));
  machine.AddState(Id::B, std::make_unique<State>(log));
  machine.AddTransitionFromAny(LoggedTransition(log, Id::A, Id::B, false, true));
  machine.AddTransition(LoggedTransition(log, Id::A, Id::B, false));
  machine.AddTransitionFromAny(LoggedTransition(log, Id::A, Id::A, false, true));

  machine.Init();

  EXPECT_EQ(log, (Log{"enter A", "t+ A->B", "? A->B", "t+ any->B", "t+ any->A"}));
}

// Keeps a streak of holding evaluations, as timed transitions in game code do.
class StreakTransition : public TransitionBase<Id> {
 public:
  StreakTransition(Id from, Id to, int needed) : TransitionBase<Id>(from, to), needed_(needed) {}
  void OnEnter() override {
    streak = 0;
    ++enters;
  }
  // Counts the evaluation before comparing, so with needed 3 the calls after OnEnter return false,
  // false, true. A step that does not evaluate the transition leaves the count as it was.
  bool ShouldTransition() override { return ++streak >= needed_; }

  int streak = 0;
  int enters = 0;

 private:
  int needed_;
};

TEST(StateMachineStart, FromAnyTransitionsEnterOnlyAtStartWhileDirectOnesEnterWithTheirState) {
  Log log;
  StateMachine<Id> machine;
  machine.AddState(Id::A, std::make_unique<State>(log));
  machine.AddState(Id::B, std::make_unique<State>(log));
  // A thousand evaluations are far more than this test makes, so neither transition ever holds and
  // the state changes come only from RequestStateChange.
  auto fromAny = std::make_unique<StreakTransition>(Id::A, Id::B, 1000);
  auto direct = std::make_unique<StreakTransition>(Id::A, Id::B, 1000);
  // The raw pointers must be taken before the moves below, which hand ownership to the machine.
  // They are read while the machine is still alive.
  StreakTransition* anyProbe = fromAny.get();
  StreakTransition* directProbe = direct.get();
  machine.AddTransitionFromAny(std::move(fromAny));
  machine.AddTransition(std::move(direct));
  machine.Init();
  EXPECT_EQ(anyProbe->enters, 1);
  EXPECT_EQ(directProbe->enters, 1);

  machine.OnLogic();  // direct fails first, then the from-any one
  machine.RequestStateChange(Id::B);
  machine.OnLogic();  // from-any to B is skipped: its streak stays
  machine.RequestStateChange(Id::A);

  // The from-any transition was entered once, in Init, and evaluated once, in the first step. The
  // direct one was entered again on the return to A, which put its streak of 1 back to 0.
  EXPECT_EQ(anyProbe->enters, 1);
  EXPECT_EQ(anyProbe->streak, 1);
  EXPECT_EQ(directProbe->enters, 2);
  EXPECT_EQ(directProbe->streak, 0);
}

TEST(StateMachineStart, FromAnyStreakMovesOnlyInStepsThatReachIt) {
  StateMachine<Id> machine;
  Log log;
  bool directHolds = false;
  machine.AddState(Id::A, std::make_unique<State>(log, /*needsExitTime=*/true));
  machine.AddState(Id::B, std::make_unique<State>(log));
  machine.AddState(Id::C, std::make_unique<State>(log));
  // The lambda captures directHolds by reference, so the test can switch the condition between
  // steps without touching the machine.
  machine.AddTransition(std::make_unique<eng::fsm::Transition<Id>>(Id::A, Id::C, [&] { return directHolds; }));
  auto late = std::make_unique<StreakTransition>(Id::A, Id::B, 3);
  StreakTransition* probe = late.get();
  machine.AddTransitionFromAny(std::move(late));
  machine.Init();

  machine.OnLogic();
  directHolds = true;  // stored as pending (exit time), and the search ends before the streak
  machine.OnLogic();
  machine.OnLogic();
  // Of three steps only the first reached the streak. In the other two the direct transition held,
  // even though its change was merely stored.
  EXPECT_EQ(probe->streak, 1);
  directHolds = false;
  machine.OnLogic();
  EXPECT_EQ(probe->streak, 2);
  machine.OnLogic();  // third evaluation holds and replaces the pending change to C
  // A needs exit time, so the stored change takes place only at this call. Ending in B rather than
  // C shows that the later request won.
  machine.StateCanExit();
  EXPECT_EQ(machine.ActiveStateId(), Id::B);
}

TEST(StateMachineTransitionActions, RunAroundTheChangeWhenItHappensNotWhenItIsRequested) {
  Log log;
  StateMachine<Id> machine;
  machine.AddState(Id::A, std::make_unique<State>(log, /*needsExitTime=*/true));
  machine.AddState(Id::B, std::make_unique<State>(log));
  // C is never added as a state, which does no harm here because the condition is false. The
  // transition is present for its "t+ B->C" entry, which shows that "after" runs once the entered
  // state's transitions have been entered too.
  machine.AddTransition(LoggedTransition(log, Id::B, Id::C, false));
  machine.AddTransition(std::make_unique<eng::fsm::Transition<Id>>(
      Id::A, Id::B, [] { return true; }, [&] { log.push_back("before"); }, [&] { log.push_back("after"); }));
  machine.Init();
  log.clear();

  machine.OnLogic();
  // The transition holds in this step, but neither action has run: the change is only requested,
  // and A goes on running its logic.
  EXPECT_EQ(log, (Log{"exitRequest A", "logic A"}));
  log.clear();
  machine.StateCanExit();
  EXPECT_EQ(log, (Log{"before", "exit A", "enter B", "t+ B->C", "after"}));
}

TEST(StateMachineTransitionActions, ARequestFromOutsideDropsTheActionsOfTheReplacedOne) {
  Log log;
  StateMachine<Id> machine;
  machine.AddState(Id::A, std::make_unique<State>(log, /*needsExitTime=*/true));
  machine.AddState(Id::B, std::make_unique<State>(log));
  machine.AddTransition(std::make_unique<eng::fsm::Transition<Id>>(
      Id::A, Id::B, [] { return true; }, [&] { log.push_back("before"); }, [&] { log.push_back("after"); }));
  machine.Init();
  machine.OnLogic();
  // The target is the same B that the transition had already stored, so the missing "before" and
  // "after" entries can come only from the replaced request and not from a different destination.
  machine.RequestStateChange(Id::B);
  log.clear();

  machine.StateCanExit();

  EXPECT_EQ(log, (Log{"exit A", "enter B"}));
}

TEST(StateMachineTransitionActions, ForcedTransitionSkipsExitTime) {
  Log log;
  StateMachine<Id> machine;
  machine.AddState(Id::A, std::make_unique<State>(log, /*needsExitTime=*/true));
  machine.AddState(Id::B, std::make_unique<State>(log));
  // With a null condition the transition holds at its first evaluation, and null actions are
  // simply absent. A never calls StateCanExit here, so the change in a single step is due to
  // forceInstantly alone.
  machine.AddTransition(std::make_unique<eng::fsm::Transition<Id>>(Id::A, Id::B, nullptr, nullptr, nullptr,
                                                                    /*forceInstantly=*/true));
  machine.Init();
  machine.OnLogic();
  EXPECT_EQ(machine.ActiveStateId(), Id::B);
  EXPECT_FALSE(machine.HasPendingTransition());
}

}  // namespace
