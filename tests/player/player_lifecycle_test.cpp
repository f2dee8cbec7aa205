// Leaving Dead when the respawn comes early, exit permission elsewhere, and the event-bus entries of a player that
// is disabled, enabled again or destroyed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/event/event_manager.h"
#include "engine/core/game_object.h"
#include "engine/fsm/transition.h"
#include "engine/physics/collision2d.h"
#include "player/contact_detecter_event.h"
#include "player/late_transition.h"
#include "player/player_fsm.h"
#include "player/player_level.h"
#include "player/player_state.h"

namespace playertest {
namespace {

using EventManageNs::EventManager;
using eng::Vector2;
using Events = std::vector<std::string>;
using S = PlayerStateEnum;

class PlayerLifecycleTest : public PlayerLevelTest {
 protected:
  // The callback belongs to the whole bus, and HasListeners stores a lambda there that refers to
  // one of its locals. Clearing it before the base tears down keeps such a lambda from being run
  // by later events.
  void TearDown() override {
    EventManager::BeforeTriggerEvent() = {};
    PlayerLevelTest::TearDown();
  }
};

// Whether any listener at all is registered under the event: a raise with listeners runs the bus's Before
// callback, one without listeners returns before it. The raise carries a payload no listener takes, so none runs.
template <class E>
bool HasListeners(E event) {
  // Being local to this function, the type cannot be named by a listener elsewhere, so no
  // registered payload matches it.
  struct Nobody {};
  int dispatches = 0;
  EventManager::BeforeTriggerEvent() = [&] { ++dispatches; };
  EventManager::TriggerEvent(nullptr, event, Nobody{});
  EventManager::BeforeTriggerEvent() = {};
  return dispatches > 0;
}

struct EarlyRespawnCase {
  const char* name;
  Vector2 spawn;
  Vector2 input;
  S expected;
};

// A respawn right after death finds nothing pending; the player goes where the transitions point now.
TEST_F(PlayerLifecycleTest, EarlyRespawnLeavesDeadForWhatTheTransitionsChooseNow) {
  const EarlyRespawnCase cases[] = {
      {"still in the air", {0.0f, 20.0f}, {0.0f, 0.0f}, S::Fall},
      {"on the ground", {0.0f, kStandY}, {0.0f, 0.0f}, S::Idle},
      {"on the ground with input held", {0.0f, kStandY}, {1.0f, 0.0f}, S::Walk},
  };
  for (const EarlyRespawnCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerParts p = SpawnPlayer(c.spawn);
    RunFrames(3);
    // No frame runs between this call and the checks, so Walk in the third case can only come from
    // reading the transitions at the moment of the respawn.
    p.controller->SetInput(c.input);
    // Created after the settling frames, so it records the death and the respawn but not the
    // landing before them.
    StateEventLog log;
    p.controller->EnterState(S::Dead, true);
    // This is the premise of the test: a change already pending would decide the next state and
    // the transitions would not be consulted.
    ASSERT_FALSE(p.controller->FSM()->HasPendingTransition());
    p.controller->ExiteCurrentState();
    EXPECT_EQ(p.controller->CurrentState(), c.expected);
    // The first entry is the exit from whatever state the player was in before dying, which is not
    // what these cases are about, so the comparison starts at the second.
    EXPECT_EQ(Events(log.events.begin() + 1, log.events.end()),
              (Events{"Enter:Dead", "Exit:Dead", "Enter:" + eng::EnumName(c.expected)}));
    EXPECT_EQ(p.rb->bodyType(), eng::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(p.collider->enabled());
    // Immediate, because no frame runs before the next case spawns its own player.
    eng::DestroyImmediate(p.object);
  }
}

// Elsewhere, exit permission with nothing pending changes nothing.
TEST_F(PlayerLifecycleTest, ExitPermissionWithNothingPendingKeepsAJumpOrDashRunning) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  RunFrames(3);
  p.controller->RequestJump();
  ASSERT_FALSE(p.controller->FSM()->HasPendingTransition());
  p.controller->ExiteCurrentState();
  EXPECT_EQ(p.controller->CurrentState(), S::Jump);

  // Makes sure a charge is there, so the request below starts a dash straight out of the jump.
  p.controller->RechargeDash();
  p.controller->RequestDash();
  ASSERT_FALSE(p.controller->FSM()->HasPendingTransition());
  p.controller->ExiteCurrentState();
  EXPECT_EQ(p.controller->CurrentState(), S::Dash);
}

// Has no behaviour of its own; the tests below look at which transition is chosen, not at what a
// state does.
class ProbeState : public PlayerState {
 public:
  ProbeState() : PlayerState(nullptr, false, false) {}
};

// Builds a transition with a fixed answer. The flag is captured by value because the parameter is
// gone by the time the condition is asked.
std::unique_ptr<eng::fsm::Transition<S>> Holds(S from, S to, bool holds) {
  return std::make_unique<eng::fsm::Transition<S>>(from, to, [holds] { return holds; });
}

// With Idle active, the from-any transitions are tried in the order they were added: the one to
// Idle is passed over, the late one gives Fall, and once that stops holding the next gives Walk.
TEST(PlayerFSMTargetNow, ReadsTheTransitionsInStepOrderWithoutMovingTimers) {
  PlayerFSM fsm(nullptr);
  for (S id : {S::Idle, S::Walk, S::Fall, S::Dead}) fsm.AddState(id, std::make_unique<ProbeState>());
  bool lateHolds = true;
  auto late = std::make_unique<LateTransition>(S::Fall, S::Fall, 0.05f, [&] { return lateHolds; });
  // Kept because ownership moves into the machine below; the timer is read through it while the
  // machine is alive.
  LateTransition* lateRaw = late.get();
  fsm.AddTransitionFromAny(Holds(S::Idle, S::Idle, true));  // skipped while Idle is active
  fsm.AddTransitionFromAny(std::move(late));
  fsm.AddTransitionFromAny(Holds(S::Walk, S::Walk, true));
  fsm.AddTransition(Holds(S::Dead, S::Walk, false));
  fsm.SetStartState(S::Idle);
  fsm.Init();

  EXPECT_EQ(fsm.TransitionTargetNow(S::Dead), S::Fall) << "the delay is ignored";
  // Asked a second time, so that a query which advanced the 0.05 s timer would show up in the
  // check below.
  EXPECT_EQ(fsm.TransitionTargetNow(S::Dead), S::Fall);
  EXPECT_EQ(lateRaw->currentTimer, 0.0f);
  lateHolds = false;
  EXPECT_EQ(fsm.TransitionTargetNow(S::Dead), S::Walk);

  // Forced, so Dead is active at once. The from-any transition to Idle, passed over until now, no
  // longer leads to the active state and becomes the first that holds.
  fsm.RequestStateChange(S::Dead, true);
  EXPECT_EQ(fsm.TransitionTargetNow(S::Fall), S::Idle) << "the active state's own transition failed";
  EXPECT_EQ(fsm.ActiveStateId(), S::Dead) << "asking changes nothing";
}

TEST(PlayerFSMTargetNow, FallbackWhenNothingHolds) {
  PlayerFSM fsm(nullptr);
  for (S id : {S::Idle, S::Fall}) fsm.AddState(id, std::make_unique<ProbeState>());
  fsm.AddTransitionFromAny(Holds(S::Fall, S::Fall, false));
  fsm.SetStartState(S::Idle);
  fsm.Init();
  EXPECT_EQ(fsm.TransitionTargetNow(S::Fall), S::Fall);
  // Dead was not added to this machine, yet it comes back unchanged: the fallback is returned as
  // given and need not be a known state.
  EXPECT_EQ(fsm.TransitionTargetNow(S::Dead), S::Dead);
}

// Pairs a way of entering a state with a query for the event that this state listens to while it
// is active.
struct DestroyCase {
  const char* name;
  std::function<void(PlayerParts&)> enter;
  std::function<bool()> listened;
};

// Tells two kinds of entry apart. The active state's own listener (OnDetecterEnter for a jump,
// OnContactEnter for a dash) survives disabling, while the OnDetercerStay entry goes with it;
// destruction has to remove both.
TEST_F(PlayerLifecycleTest, DestroyedPlayerLeavesNoListenersBehind) {
  const auto ceilingListened = [] { return HasListeners(ContactDetecterEvent::OnDetecterEnter); };
  const auto contactListened = [] { return HasListeners(ContactDetecterEvent::OnContactEnter); };
  const DestroyCase cases[] = {
      {"jumping", [](PlayerParts& p) { p.controller->RequestJump(); }, ceilingListened},
      {"dashing", [](PlayerParts& p) { p.controller->RequestDash(); }, contactListened},
  };
  for (const DestroyCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerParts p = SpawnPlayer({0.0f, kStandY});
    RunFrames(3);
    c.enter(p);
    RunFrames(1);
    ASSERT_TRUE(c.listened());
    ASSERT_TRUE(HasListeners(ContactDetecterEvent::OnDetercerStay));

    p.controller->SetEnabled(false);
    EXPECT_TRUE(c.listened()) << "disabling keeps the active state's entry";
    EXPECT_FALSE(HasListeners(ContactDetecterEvent::OnDetercerStay));
    // Enabled again so that both kinds of entry have to be cleaned up by the destruction below.
    p.controller->SetEnabled(true);

    eng::Destroy(p.object);
    // Destroy is deferred, so the object goes away during this frame and not at the call.
    RunFrames(1);
    EXPECT_FALSE(c.listened());
    EXPECT_FALSE(HasListeners(ContactDetecterEvent::OnDetercerStay));
  }
  EXPECT_TRUE(Errors().empty());
}

// Toggles the controller twice, once in the middle of a jump and once while idle, and checks each
// time that the contacts it depends on still get through.
TEST_F(PlayerLifecycleTest, DisableAndEnableLosesNothing) {
  PlayerParts p = SpawnPlayer({kCeilingX, kStandY});
  RunFrames(3);
  p.controller->RequestJump();
  RunFrames(2);
  p.controller->SetEnabled(false);
  p.controller->SetEnabled(true);
  EXPECT_EQ(PlayerController::Instance(), p.controller);

  const int frames = FramesUntil([&] { return p.controller->CurrentState() != S::Jump; });
  EXPECT_GT(frames, 0);
  // A full jump takes 75 frames, so ending in under 30 means that the ceiling contact was still
  // heard after the toggle.
  EXPECT_LT(frames, 30) << "the ceiling still ends the jump";
  EXPECT_EQ(p.controller->CurrentState(), S::Fall);

  ASSERT_GT(FramesUntil([&] { return p.controller->CurrentState() == S::Idle; }, 200), 0);
  p.controller->SetEnabled(false);
  p.controller->SetEnabled(true);
  p.controller->RequestDash();
  ASSERT_EQ(p.controller->CurrentState(), S::Dash);
  // The dash has just spent the charge and no frame has run, so the 1 found a frame later can only
  // be a fresh refill from the ground contact.
  ASSERT_EQ(p.controller->DashCharge(), 0);
  RunFrames(1);
  EXPECT_EQ(p.controller->DashCharge(), 1) << "the ground still refills the charge";
}

}  // namespace
}  // namespace playertest
