/*
 * Checks how a state machine handles requests to change state, and how it reports missing states,
 * calls before Init and bad setup. The first part is a table: each case runs a list of steps on a
 * machine with states A, B and C, then compares the call log, the active state and the pending
 * flag. An active state that needs exit time turns an ordinary request into a pending change,
 * which StateCanExit later performs. The rest checks which exception is thrown or what its message
 * says, and in several tests the state the machine is left in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/fsm/fsm_errors.h"
#include "engine/fsm/state_machine.h"
#include "engine/fsm/fsm_probes.h"

namespace {

using eng::fsm::NotInitializedError;
using eng::fsm::StateMachine;
using eng::fsm::StateNotFoundError;
using fsm_probes::Id;
using fsm_probes::Log;
using State = fsm_probes::RecordingState<Id>;

// One action of a case. The target and forced fields count only for a Request; a CanExit step
// leaves them at their defaults and the test ignores them.
struct Step {
  enum Kind { Request, CanExit } kind;
  Id target = Id::A;
  bool forced = false;
};

// Ask lets the active state delay the change, while Force passes true and overrides that.
Step Ask(Id target) { return {Step::Request, target, false}; }
Step Force(Id target) { return {Step::Request, target, true}; }
Step CanExit() { return {Step::CanExit}; }

struct RequestCase {
  // Also serves as the test name, so it must be unique and hold only letters, digits or
  // underscores, as GoogleTest requires.
  const char* name;
  // Applies to A alone. B and C are built without exit time.
  bool aNeedsExitTime;
  std::vector<Step> steps;
  Log log;  // everything after Init
  Id active;
  bool pending;
};

class StateMachineRequest : public testing::TestWithParam<RequestCase> {};

TEST_P(StateMachineRequest, ChangesOrWaitsAsTheActiveStateAllows) {
  const RequestCase& c = GetParam();
  Log log;
  StateMachine<Id> machine;
  // A is added first, so Init makes it the active state.
  machine.AddState(Id::A, std::make_unique<State>(log, c.aNeedsExitTime));
  machine.AddState(Id::B, std::make_unique<State>(log));
  machine.AddState(Id::C, std::make_unique<State>(log));
  machine.Init();
  // Init logs the entry into A, which would otherwise lead every expected log.
  log.clear();

  for (const Step& step : c.steps) {
    if (step.kind == Step::Request) machine.RequestStateChange(step.target, step.forced);
    else machine.StateCanExit();
  }

  EXPECT_EQ(log, c.log);
  EXPECT_EQ(machine.ActiveStateId(), c.active);
  EXPECT_EQ(machine.HasPendingTransition(), c.pending);
}

// In LaterRequestReplacesThePendingOne, asking for B stores it and logs an exit request, asking
// for C overwrites it and logs another, and the allowed exit then enters C, so B is never entered.
// After a forced change or a performed one nothing is pending, so a further CanExit has no effect.
// A change to the active state is not skipped: A is exited and entered again, whether the change
// is immediate, forced or pending.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateMachineRequest,
    testing::Values(
        RequestCase{"NoExitTimeChangesAtOnce", false, {Ask(Id::B)}, {"exit A", "enter B"}, Id::B, false},
        RequestCase{"ForcedIgnoresExitTime", true, {Force(Id::B)}, {"exit A", "enter B"}, Id::B, false},
        RequestCase{"ExitTimeStoresThePendingChange", true, {Ask(Id::B)}, {"exitRequest A"}, Id::A, true},
        RequestCase{"CanExitPerformsThePendingChange",
                    true,
                    {Ask(Id::B), CanExit()},
                    {"exitRequest A", "exit A", "enter B"},
                    Id::B,
                    false},
        RequestCase{"LaterRequestReplacesThePendingOne",
                    true,
                    {Ask(Id::B), Ask(Id::C), CanExit()},
                    {"exitRequest A", "exitRequest A", "exit A", "enter C"},
                    Id::C,
                    false},
        RequestCase{"CanExitWithoutPendingKeepsTheState", true, {CanExit(), CanExit()}, {}, Id::A, false},
        RequestCase{"PendingIsTakenOnlyOnce",
                    true,
                    {Ask(Id::B), CanExit(), CanExit()},
                    {"exitRequest A", "exit A", "enter B"},
                    Id::B,
                    false},
        RequestCase{"ForcedClearsThePendingChange",
                    true,
                    {Ask(Id::B), Force(Id::C), CanExit()},
                    {"exitRequest A", "exit A", "enter C"},
                    Id::C,
                    false},
        RequestCase{"ForcedChangeToTheActiveStateReenters", true, {Force(Id::A)}, {"exit A", "enter A"}, Id::A, false},
        RequestCase{"ChangeToTheActiveStateWithoutExitTimeReenters",
                    false,
                    {Ask(Id::A)},
                    {"exit A", "enter A"},
                    Id::A,
                    false},
        RequestCase{"PendingChangeToTheActiveStateReenters",
                    true,
                    {Ask(Id::A), CanExit()},
                    {"exitRequest A", "exit A", "enter A"},
                    Id::A,
                    false}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

class StateMachineErrors : public testing::Test {
 protected:
  void SetUp() override {
    // A starts and can be left at once. B needs exit time, for the test where a change has to
    // wait.
    machine.AddState(Id::A, std::make_unique<State>(log));
    machine.AddState(Id::B, std::make_unique<State>(log, /*needsExitTime=*/true));
  }

  Log log;
  StateMachine<Id> machine;
};

TEST_F(StateMachineErrors, EverythingThatNeedsAnActiveStateFailsBeforeInit) {
  EXPECT_THROW(machine.ActiveState(), NotInitializedError);
  EXPECT_THROW(machine.ActiveStateId(), NotInitializedError);
  EXPECT_THROW(machine.ActiveStateName(), NotInitializedError);
  EXPECT_THROW(machine.OnLogic(), NotInitializedError);
  EXPECT_THROW(machine.RequestStateChange(Id::B), NotInitializedError);
  // Forcing skips the exit time but still needs an active state to leave.
  EXPECT_THROW(machine.RequestStateChange(Id::B, true), NotInitializedError);
  // Nothing can be pending yet, so this has nothing to do.
  EXPECT_NO_THROW(machine.StateCanExit());
  EXPECT_TRUE(log.empty());
}

TEST_F(StateMachineErrors, ChangeToAMissingStateNamesItAndKeepsTheActiveState) {
  machine.Init();
  log.clear();
  try {
    machine.RequestStateChange(Id::Missing);
    FAIL() << "expected StateNotFoundError";
  } catch (const StateNotFoundError& error) {
    EXPECT_NE(std::string(error.what()).find("Missing"), std::string::npos) << error.what();
  }
  // The target is looked up before A is told to exit, so a failed change leaves no trace in the
  // log.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(machine.ActiveStateId(), Id::A);
}

TEST_F(StateMachineErrors, MissingTargetOfAPendingChangeFailsWhenTheChangeHappens) {
  // B needs exit time, so the request only stores its target without looking it up. The missing
  // state comes to light when StateCanExit tries to perform the change.
  machine.SetStartState(Id::B);
  machine.Init();
  machine.RequestStateChange(Id::Missing);
  EXPECT_TRUE(machine.HasPendingTransition());
  EXPECT_THROW(machine.StateCanExit(), StateNotFoundError);
  // The pending change is dropped even though it failed; if it stayed, each later StateCanExit
  // would throw again.
  EXPECT_FALSE(machine.HasPendingTransition());
  EXPECT_EQ(machine.ActiveStateId(), Id::B);
}

TEST_F(StateMachineErrors, MissingStartStateFailsInit) {
  machine.SetStartState(Id::Missing);
  EXPECT_THROW(machine.Init(), StateNotFoundError);
  // A failed Init leaves the machine as it was before, with no active state.
  EXPECT_THROW(machine.ActiveState(), NotInitializedError);
}

TEST_F(StateMachineErrors, TransitionToAMissingStateFailsInTheLogicStep) {
  // Neither adding the transition nor Init checks that its target exists. The lookup happens when
  // the transition is taken, which is in OnLogic.
  machine.AddTransition(std::make_unique<eng::fsm::Transition<Id>>(Id::A, Id::Missing));
  machine.Init();
  EXPECT_THROW(machine.OnLogic(), StateNotFoundError);
  EXPECT_EQ(machine.ActiveStateId(), Id::A);
}

TEST(StateMachineErrorText, UnregisteredEnumAndStringIdsAppearInTheMessage) {
  // No names are registered for this enum, so the message has to fall back to the number 42.
  enum class Bare { Only, Absent = 42 };
  StateMachine<Bare> bare;
  bare.AddState(Bare::Only, std::make_unique<eng::fsm::StateBase<Bare>>());
  bare.Init();
  try {
    bare.RequestStateChange(Bare::Absent);
    FAIL() << "expected StateNotFoundError";
  } catch (const StateNotFoundError& error) {
    EXPECT_NE(std::string(error.what()).find("42"), std::string::npos) << error.what();
  }

  StateMachine<std::string> named;
  named.AddState("Ground", std::make_unique<eng::fsm::StateBase<std::string>>());
  named.Init();
  try {
    // A string id appears in the message as it is. The request is forced to show that this path
    // reports a missing state too, and still keeps Ground active.
    named.RequestStateChange("Nowhere", true);
    FAIL() << "expected StateNotFoundError";
  } catch (const StateNotFoundError& error) {
    EXPECT_NE(std::string(error.what()).find("Nowhere"), std::string::npos) << error.what();
  }
  EXPECT_EQ(named.ActiveStateName(), "Ground");
}

TEST(StateMachineSetup, FirstAddedStateStartsUnlessAnotherIsSet) {
  Log log;
  StateMachine<Id> byDefault;
  // C comes first here although A has the lower enum value, so the result shows that the order of
  // adding decides.
  byDefault.AddState(Id::C, std::make_unique<State>(log));
  byDefault.AddState(Id::A, std::make_unique<State>(log));
  byDefault.Init();
  EXPECT_EQ(byDefault.ActiveStateId(), Id::C);

  StateMachine<Id> chosen;
  chosen.AddState(Id::C, std::make_unique<State>(log));
  chosen.AddState(Id::A, std::make_unique<State>(log));
  // Has to come before Init, which is the call that enters the start state.
  chosen.SetStartState(Id::A);
  chosen.Init();
  EXPECT_EQ(chosen.ActiveStateId(), Id::A);
}

TEST(StateMachineSetup, RejectsDuplicateAndNullStatesAndAnEmptyMachine) {
  Log log;
  StateMachine<Id> machine;
  // With no states there is nothing to start in. The failure does not spoil the machine, which
  // accepts a state right after.
  EXPECT_THROW(machine.Init(), eng::fsm::FsmError);
  machine.AddState(Id::A, std::make_unique<State>(log));
  EXPECT_THROW(machine.AddState(Id::A, std::make_unique<State>(log)), eng::fsm::FsmError);
  // A null argument gives std::invalid_argument, while the duplicate id above gives the state
  // machine's own FsmError.
  EXPECT_THROW(machine.AddState(Id::B, nullptr), std::invalid_argument);
  EXPECT_THROW(machine.AddTransition(nullptr), std::invalid_argument);
  EXPECT_THROW(machine.AddTransitionFromAny(nullptr), std::invalid_argument);
}

}  // namespace
