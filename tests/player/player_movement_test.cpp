// The movement states in the level: jumping, ceilings, dashing and rebounding, dying and coming back, and
// walking off a ledge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event/event_manager.h"
#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "light/polygon_manager.h"
#include "player/contact_detecter_event.h"
#include "player/dash_state.h"
#include "player/player_fsm.h"
#include "player/player_fsm_event.h"
#include "player/player_level.h"

namespace playertest {
namespace {

using EventManageNs::EventManager;
using eng::Mathf;
using eng::Vector2;
using Events = std::vector<std::string>;
using S = PlayerStateEnum;

class PlayerMovementTest : public PlayerLevelTest {
 protected:
  // Uses just the x of its argument; the height is kStandY whatever y is passed. The three frames
  // let the player settle on the ground before a test acts.
  PlayerParts Standing(eng::Vector2 at) {
    PlayerParts p = SpawnPlayer({at.x, kStandY});
    RunFrames(3);
    return p;
  }
  // The reference cast throws std::bad_cast when another state is active, so call this only while
  // the player is dashing.
  static DashState& Dash(const PlayerParts& p) {
    return dynamic_cast<DashState&>(p.controller->FSM()->ActiveState());
  }
  // May come back as 0 or close to 360 for the same pose, which is why callers compare it through
  // DeltaAngle.
  static float SpriteAngle(const PlayerParts& p) { return p.sprite->transform()->eulerAngles().z; }
};

// Shows that Idle and Fall start their animations after a delay, while Walk and Dash start theirs
// without one. Ten frames of 0.02 s make 0.2 s and are too short; sixteen make 0.32 s and are
// enough.
TEST_F(PlayerMovementTest, StatesPlayTheirAnimationsByName) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  RunFrames(10);
  EXPECT_EQ(p.animator->currentStateName(), "") << "idle for 0.2 s: nothing played yet";
  RunFrames(6);
  EXPECT_EQ(p.animator->currentStateName(), "Anim_Idle");

  p.controller->SetInput({1.0f, 0.0f});
  RunFrames(1);
  EXPECT_EQ(p.animator->currentStateName(), "Anim_Run");
  p.controller->SetInput({0.0f, 0.0f});
  p.controller->RequestDash();
  EXPECT_EQ(p.animator->currentStateName(), "Anim_Dash");
  ASSERT_GT(FramesUntil([&] { return p.controller->CurrentState() != S::Dash; }, 60), 0);
  EXPECT_EQ(p.animator->currentStateName(), "Anim_Idle") << "a dash ends on the idle animation";

  // Lifted high enough that the fall outlasts the delay before its animation.
  p.object->transform()->SetPosition(Vector2{0.0f, 20.0f});
  ASSERT_GT(FramesUntil([&] { return p.controller->CurrentState() == S::Fall; }, 20), 0);
  RunFrames(13);
  EXPECT_EQ(p.animator->currentStateName(), "Anim_Idle") << "falling for 0.28 s keeps the previous animation";
  RunFrames(3);
  EXPECT_EQ(p.animator->currentStateName(), "Anim_Fall");
}

TEST_F(PlayerMovementTest, JumpFollowsTheCurveForItsDurationThenFalls) {
  PlayerParts p = Standing({0.0f, 0.0f});
  StateEventLog log;
  float gravityWhenJumpEnded = -1.0f;
  // Gravity has to be read inside the exit event: the fall is entered in the same change and sets
  // it to 0, so after the frame the restored value can no longer be seen.
  EventManager::AddListener<PlayerFSMEvent, S>(&log, PlayerFSMEvent::OnStateExit, [&](S s) {
    if (s == S::Jump) gravityWhenJumpEnded = p.rb->gravityScale();
  });

  p.controller->RequestJump();
  EXPECT_EQ(log.events, (Events{"Exit:Idle", "Enter:Jump"}));
  EXPECT_EQ(p.rb->gravityScale(), 0.0f);
  EXPECT_EQ(p.animator->currentStateName(), "Anim_JumpUp");

  // Step n's impulse aims at the curve at the time before that step's advance, (n - 1) * 0.02 s.
  for (int step = 1; step <= 60; ++step) {
    RunFrames(1);
    if (step == 5 || step == 30 || step == 60) {
      // At step 30 the curve is read at 29 * 0.02 = 0.58 s, giving 8 * (1 - 0.58 / 1.5), about
      // 4.91. Step 5 gives about 7.57 and step 60 about 1.71.
      const float expected = 8.0f * (1.0f - static_cast<float>(step - 1) * 0.02f / 1.5f);
      EXPECT_NEAR(p.rb->velocity().y, expected, 0.02f) << "step " << step;
    }
  }
  EXPECT_EQ(p.controller->CurrentState(), S::Jump) << "a jump runs its whole duration";
  const int more = FramesUntil([&] { return p.controller->CurrentState() != S::Jump; });
  // 1.5 s at 0.02 s a step is 75 steps; the upper bound lets the end show one step later.
  EXPECT_GE(60 + more, 75);
  EXPECT_LE(60 + more, 76);
  EXPECT_EQ(p.controller->CurrentState(), S::Fall);
  EXPECT_EQ(Events(log.events.end() - 2, log.events.end()), (Events{"Exit:Jump", "Enter:Fall"}));
  EXPECT_EQ(gravityWhenJumpEnded, 2.0f) << "the jump restores gravity before the fall turns it off again";
  EXPECT_EQ(p.rb->gravityScale(), 0.0f);
  // The lambda refers to locals of this test, so it leaves the bus before they go out of scope.
  EventManager::RemoveListener(&log, PlayerFSMEvent::OnStateExit);
}

// The centre has 2 units to rise, from 0.5 to 2.5. At a speed falling from 8 to 0 over 1.5 s that
// takes about 0.28 s, or roughly 14 steps, far below both the limit of 30 and the full 75.
TEST_F(PlayerMovementTest, CeilingEndsTheJumpIntoTheFall) {
  PlayerParts p = Standing({kCeilingX, 0.0f});
  StateEventLog log;
  bool fallWasPending = false;
  EventManager::AddListener<ContactDetecterEvent, ContactDir>(&log, ContactDetecterEvent::OnDetecterEnter,
                                                               [&](ContactDir dir) {
    if (dir != ContactDir::Up) return;
    // Sampled during the event because the pending change is used up by the time the frame ends.
    // It matters since permission to exit a jump with nothing pending leaves the jump running.
    fallWasPending = p.controller->FSM()->HasPendingTransition();
  });

  p.controller->RequestJump();
  const int frames = FramesUntil([&] { return p.controller->CurrentState() != S::Jump; });
  ASSERT_GT(frames, 0);
  EXPECT_LT(frames, 30) << "well before the jump's 1.5 s";
  EXPECT_TRUE(fallWasPending);
  EXPECT_EQ(p.controller->CurrentState(), S::Fall);
  EXPECT_TRUE(p.detecter->HasDir(ContactDir::Up));
  // Touching the ceiling puts the centre one radius below its underside, at 3 - 0.5 = 2.5.
  EXPECT_NEAR(p.rb->position().y, kCeilingBottomY - kRadius, 0.05f);
  EXPECT_EQ(Events(log.events.end() - 2, log.events.end()), (Events{"Exit:Jump", "Enter:Fall"}));

  const int landing = FramesUntil([&] { return p.controller->CurrentState() == S::Idle; }, 200);
  EXPECT_GT(landing, 0) << "it falls back to the ground";
  EventManager::RemoveListener(&log, ContactDetecterEvent::OnDetecterEnter);
}

// The player's right edge starts at 3.5 and the wall's face is at 5.5, so at 16 units a second the
// hit comes after about 0.125 s, well inside the dash's 1 s.
TEST_F(PlayerMovementTest, DashRicochetsOffTheWall) {
  PlayerParts p = Standing({3.0f, 0.0f});
  p.controller->RequestDash();
  ASSERT_EQ(p.controller->CurrentState(), S::Dash);
  EXPECT_EQ(Dash(p).dashDir, Vector2(1.0f, 0.0f));
  EXPECT_TRUE(p.controller->LockDir());

  // The predicate casts the active state every frame, so it depends on the dash still running when
  // the wall is reached.
  const int hit = FramesUntil([&] { return Dash(p).rebounded; }, 30);
  ASSERT_GT(hit, 0);
  DashState& dash = Dash(p);
  EXPECT_EQ(dash.dashDir, Vector2(-1.0f, 0.0f));
  // The process runs from 0 to 1 over the dash's 1 s. Setting it to 0.6 leaves 0.4 s, which is the
  // 20 steps checked further down.
  EXPECT_NEAR(dash.currentProcess, 1.0f - 0.4f, 1e-6f) << "dashReboundTime of the dash is left";
  EXPECT_FALSE(p.controller->FaceRight());
  EXPECT_TRUE(p.sprite->flipX);
  EXPECT_NEAR(Mathf::DeltaAngle(SpriteAngle(p), 0.0f), 0.0f, 0.01f) << "180 + 180: upright, mirrored";

  // A later contact of the same dash changes nothing.
  eng::Collision2D another;
  eng::ContactPoint2D contact;
  contact.normal = {0.0f, -1.0f};
  another.contacts.push_back(contact);
  EventManager::TriggerEvent(p.detecter, ContactDetecterEvent::OnContactEnter, another);
  EXPECT_EQ(dash.dashDir, Vector2(-1.0f, 0.0f));
  EXPECT_NEAR(dash.currentProcess, 0.6f, 1e-6f);

  RunFrames(1);
  EXPECT_NEAR(p.rb->velocity().x, -16.0f, 0.5f);
  const int rest = FramesUntil([&] { return p.controller->CurrentState() != S::Dash; }, 60);
  // The added 1 is the frame already run for the velocity check above.
  EXPECT_GE(1 + rest, 20);
  EXPECT_LE(1 + rest, 21);
  EXPECT_EQ(p.controller->CurrentState(), S::Idle) << "the ground made Idle the pending change";
  EXPECT_FALSE(p.controller->LockDir());
  EXPECT_EQ(p.rb->gravityScale(), 2.0f);
}

// The facing outlasts the input that set it: one frame of left input turns the player, a frame of
// zero input leaves it turned, and the dash takes its direction from that.
TEST_F(PlayerMovementTest, DashWithoutInputGoesTheWayThePlayerFaces) {
  PlayerParts p = Standing({0.0f, 0.0f});
  p.controller->SetInput({-1.0f, 0.0f});
  RunFrames(1);
  p.controller->SetInput({0.0f, 0.0f});
  RunFrames(1);
  ASSERT_FALSE(p.controller->FaceRight());

  p.controller->RequestDash();
  EXPECT_EQ(Dash(p).dashDir, Vector2(-1.0f, 0.0f));
  EXPECT_NEAR(Mathf::DeltaAngle(SpriteAngle(p), 0.0f), 0.0f, 0.01f);
  EXPECT_TRUE(p.sprite->flipX);
  EXPECT_EQ(p.rb->gravityScale(), 0.0f);
  RunFrames(1);
  EXPECT_NEAR(p.rb->velocity().x, -16.0f, 0.5f);

  // A diagonal input is normalised.
  RunFrames(60);
  // Sixty frames are 1.2 s, longer than the dash's 1 s, so the player is back on the ground with a
  // charge for the second dash.
  ASSERT_EQ(p.controller->CurrentState(), S::Idle);
  p.controller->SetInput({1.0f, 1.0f});
  RunFrames(1);
  p.controller->RequestDash();
  // (1, 1) has length 1.414, so each component becomes 1 / 1.414. Without this a diagonal dash
  // would be about 41% faster than a straight one.
  EXPECT_NEAR(Dash(p).dashDir.x, 0.70710678f, 1e-6f);
  EXPECT_NEAR(Dash(p).dashDir.y, 0.70710678f, 1e-6f);
  EXPECT_NEAR(Mathf::DeltaAngle(SpriteAngle(p), 45.0f), 0.0f, 0.01f);
}

// Counts the entries in the light's polygon group. A group that does not exist and one that is
// empty both read as 0, so the death test need not care which of the two it finds.
std::size_t LightEntries() {
  PolygonNs::GamePolygonGroup* group = nullptr;
  if (!PolygonNs::PolygonManager::Instance()->TryGetGroup(kLightKey, group)) return 0;
  return group->datas.size();
}

// Follows one death from the forced change to the respawn. The skill is activated first so that
// dying has a light to take away, seen as the entry count going from 1 to 0.
TEST_F(PlayerMovementTest, DeathLocksThePlayerAndTheRespawnFalls) {
  PlayerParts p = Standing({0.0f, 0.0f});
  p.controller->ActivateSkill1();
  ASSERT_EQ(LightEntries(), 1u);
  StateEventLog log;

  p.controller->EnterState(S::Dead, true);
  EXPECT_EQ(log.events, (Events{"Exit:Idle", "Enter:Dead"}));
  EXPECT_EQ(p.rb->bodyType(), eng::RigidbodyType2D::Kinematic);
  EXPECT_EQ(p.rb->velocity(), Vector2::zero());
  EXPECT_FALSE(p.collider->enabled());
  EXPECT_TRUE(p.sprite->color.ExactlyEquals(eng::Color(1, 0, 0, 1)));
  EXPECT_EQ(p.controller->CurrentSkill(), nullptr);
  EXPECT_EQ(LightEntries(), 0u) << "the light left its polygon group";
  EXPECT_EQ(p.animator->currentStateName(), "Anim_Dead");

  const eng::Vector3 deadAt = p.object->transform()->position();
  // Twelve frames are 0.24 s, enough for the ground contact to fade and for the fall's 0.05 s
  // grace to run out. The change to Fall is then pending, but Dead holds it back until permission
  // is given.
  RunFrames(12);
  EXPECT_EQ(p.object->transform()->position(), deadAt) << "locked in place";
  EXPECT_FALSE(p.detecter->HasDir(ContactDir::Down)) << "the ground contact faded";
  EXPECT_TRUE(p.controller->FSM()->HasPendingTransition());
  EXPECT_EQ(p.controller->CurrentState(), S::Dead) << "Dead never ends by itself";

  // The respawn: moved to a checkpoint, then allowed to leave.
  p.object->transform()->SetPosition(Vector2{-2.0f, 3.0f});
  // Cleared so that the comparison below sees the respawn alone.
  log.events.clear();
  p.controller->ExiteCurrentState();
  // No frame has run since the permission: the pending Fall is taken inside the call itself.
  EXPECT_EQ(log.events, (Events{"Exit:Dead", "Enter:Fall"}));
  EXPECT_EQ(p.rb->bodyType(), eng::RigidbodyType2D::Dynamic);
  EXPECT_TRUE(p.collider->enabled());
  EXPECT_TRUE(p.sprite->color.ExactlyEquals(eng::Color(1, 1, 1, 1)));
  EXPECT_FALSE(p.controller->LockDir());
  // This 0 is set by entering Fall and is not left over from being dead.
  EXPECT_EQ(p.rb->gravityScale(), 0.0f);
  EXPECT_GT(FramesUntil([&] { return p.controller->CurrentState() == S::Idle; }, 200), 0);
  EXPECT_NEAR(p.rb->position().x, -2.0f, 0.05f);
}

// A jump runs with gravity at 0. Forcing Dead still goes through the jump's exit, which puts the 2
// back; skipping that exit would carry the 0 into whatever follows.
TEST_F(PlayerMovementTest, DeathDuringAJumpRestoresGravityFirst) {
  PlayerParts p = Standing({0.0f, 0.0f});
  p.controller->RequestJump();
  RunFrames(5);
  StateEventLog log;
  p.controller->EnterState(S::Dead, true);
  EXPECT_EQ(log.events, (Events{"Exit:Jump", "Enter:Dead"}));
  EXPECT_EQ(p.rb->gravityScale(), 2.0f);
  // The player dies while moving upwards, so an unchanged position also shows that the jump's
  // speed was dropped.
  const eng::Vector3 deadAt = p.object->transform()->position();
  RunFrames(12);
  EXPECT_EQ(p.object->transform()->position(), deadAt);
  p.controller->ExiteCurrentState();
  EXPECT_EQ(p.controller->CurrentState(), S::Fall);
}

// The input operations stay live while dead: a dash with a charge left leaves Dead at once.
TEST_F(PlayerMovementTest, DashLeavesDeadWhenAChargeIsLeft) {
  PlayerParts p = Standing({0.0f, 0.0f});
  p.controller->EnterState(S::Dead, true);
  // No call to ExiteCurrentState is needed here. Leaving Dead by this route also undoes its lock,
  // as the body type and the collider below show.
  p.controller->RequestDash();
  EXPECT_EQ(p.controller->CurrentState(), S::Dash);
  EXPECT_EQ(p.rb->bodyType(), eng::RigidbodyType2D::Dynamic);
  EXPECT_TRUE(p.collider->enabled());
}

TEST_F(PlayerMovementTest, WalkingOffALedgeFallsAfterTheGraceRunsOut) {
  eng::GameObject* ledge = eng::GameObject::Create("Ledge");
  ledge->transform()->SetPosition(Vector2{12.0f, 1.5f});
  ledge->AddComponent<eng::BoxCollider2D>()->SetSize({4.0f, 1.0f});  // top at y = 2, right edge at x = 14
  // One radius above the ledge's top and 1 unit short of its right edge, so the player starts out
  // standing and has a short walk to the drop.
  PlayerParts p = SpawnPlayer({13.0f, 2.5f});
  RunFrames(5);
  ASSERT_EQ(p.controller->CurrentState(), S::Idle);

  p.controller->SetInput({1.0f, 0.0f});
  // Marks the frame in which the sensor loses the ground; the grace is counted from there, not
  // from the moment the player's centre passes the edge.
  const int groundGone = FramesUntil([&] { return !p.detecter->HasDir(ContactDir::Down); }, 200);
  ASSERT_GT(groundGone, 0);
  EXPECT_EQ(p.rb->contactCount(), 0) << "the sensor let go after the body did";
  // Three evaluations without ground: 0.06 s > 0.05 s.
  for (int frame = 1; frame <= 2; ++frame) {
    // At 0.02 s a frame the time without ground reaches 0.02 and then 0.04 s, both within the 0.05
    // s grace, so the player is still walking though nothing is under it.
    RunFrames(1);
    EXPECT_EQ(p.controller->CurrentState(), S::Walk) << "frame " << frame;
  }
  RunFrames(1);
  EXPECT_EQ(p.controller->CurrentState(), S::Fall);
}

}  // namespace
}  // namespace playertest
