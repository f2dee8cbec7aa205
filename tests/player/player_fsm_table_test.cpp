// The player's machine keeps no table of its own: states and transitions added through the library's type are the
// ones its own operations read.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/fsm/state_machine.h"
#include "engine/fsm/transition.h"
#include "player/player_fsm.h"
#include "player/player_state.h"

namespace {

using S = PlayerStateEnum;
using Library = eng::fsm::StateMachine<S>;

// Counts the calls it receives, so the test can tell which state object the machine's own
// operations reached.
class CountingState : public PlayerState {
 public:
  CountingState() : PlayerState(nullptr, false, false) {}
  void OnFrameUpdate() override { ++frames; }
  void RemoveListeners() override { ++removals; }
  int frames = 0;
  int removals = 0;
};

struct ReachCase {
  const char* name;
  bool throughLibrary;  // states and transitions added through a StateMachine& rather than a PlayerFSM&
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes.
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class PlayerFSMTable : public ::testing::TestWithParam<ReachCase> {};

TEST_P(PlayerFSMTable, ReadsWhatWasAddedWhicheverTypeItWasAddedThrough) {
  PlayerFSM fsm(nullptr);
  auto idle = std::make_unique<CountingState>();
  auto walk = std::make_unique<CountingState>();
  // Taken before build moves the pointers into the machine; from then on the machine owns both
  // states and these references are how the test reads their counters.
  CountingState& idleState = *idle;
  CountingState& walkState = *walk;
  bool input = false;
  // The generic parameter keeps the caller's static type, so the same calls resolve against
  // PlayerFSM in one case and StateMachine in the other. It moves idle and walk away, so it can
  // run once per test.
  const auto build = [&](auto& machine) {
    machine.AddState(S::Idle, std::move(idle));
    machine.AddState(S::Walk, std::move(walk));
    machine.AddTransition(std::make_unique<eng::fsm::Transition<S>>(S::Idle, S::Walk, [&] { return input; }));
    machine.AddTransitionFromAny(std::make_unique<eng::fsm::Transition<S>>(S::Idle, S::Idle, [&] { return !input; }));
    machine.SetStartState(S::Idle);
    machine.Init();
  };
  if (GetParam().throughLibrary) {
    build(static_cast<Library&>(fsm));
  } else {
    build(fsm);
  }

  // Idle is active and input is false, so Idle's own transition fails, and the from-any one holds
  // but leads to Idle itself. With nothing left, the fallback passed in, Dead, comes back.
  EXPECT_EQ(fsm.TransitionTargetNow(S::Dead), S::Dead) << "the from-any transition to the active state is skipped";
  input = true;
  EXPECT_EQ(fsm.TransitionTargetNow(S::Dead), S::Walk) << "the active state's own transition";
  fsm.OnLogic();
  ASSERT_EQ(fsm.ActiveStateId(), S::Walk);
  fsm.OnFrameUpdate();
  EXPECT_EQ(walkState.frames, 1);
  input = false;
  EXPECT_EQ(fsm.TransitionTargetNow(S::Dead), S::Idle) << "the from-any transition";
  fsm.RemoveListeners();
  // Idle is no longer active here, so its count of 1 shows that the call reaches the added states
  // and not just the current one.
  EXPECT_EQ(idleState.removals, 1);
  EXPECT_EQ(walkState.removals, 1);
}

INSTANTIATE_TEST_SUITE_P(Reach, PlayerFSMTable,
                         ::testing::Values(ReachCase{"AsPlayerFSM", false}, ReachCase{"AsStateMachine", true}),
                         [](const ::testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

}  // namespace
