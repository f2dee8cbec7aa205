// The one-slot buffer of jump and dash requests, driven through the player's input operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/fsm/fsm_errors.h"
#include "player/actor_cmd.h"
#include "player/player_level.h"

namespace playertest {
namespace {

using eng::Vector2;

constexpr float kDropY = 4.0f;

class PlayerCommandBufferTest : public PlayerLevelTest {
 protected:
  // Frames from spawning a player at (x, kDropY) until its sensor first reports ground. Players dropped later fall
  // the same way, so this tells when any of them will land.
  int LandingFrames() {
    PlayerParts probe = SpawnPlayer({-3.0f, kDropY});
    return FramesUntil([&] { return probe.detecter->HasDir(ContactDir::Down); });
  }

  // Spawns a player at (x, kDropY) and runs it until `framesEarly` frames before its landing.
  PlayerParts DropUntilBeforeLanding(float x, int landing, int framesEarly) {
    PlayerParts p = SpawnPlayer({x, kDropY});
    RunFrames(landing - framesEarly);
    EXPECT_FALSE(p.detecter->HasDir(ContactDir::Down));
    return p;
  }
};

struct EarlyPress {
  int framesEarly;
  bool carriedOut;
};

TEST_F(PlayerCommandBufferTest, JumpPressedBeforeLandingWaitsOnlyForItsCacheTime) {
  const int landing = LandingFrames();
  ASSERT_GT(landing, 15);
  // 0.1 s early is carried out on landing; 0.2 s early has expired by then (the cache time is 0.15 s).
  const EarlyPress presses[] = {{5, true}, {10, false}};
  float x = 0.0f;
  for (const EarlyPress& press : presses) {
    SCOPED_TRACE(press.framesEarly);
    PlayerParts p = DropUntilBeforeLanding(x, landing, press.framesEarly);
    x += 2.0f;
    p.controller->RequestJump();
    EXPECT_NE(dynamic_cast<const JumpCmd*>(p.controller->CachedCommand()), nullptr) << "buffered, not carried out";
    EXPECT_NE(p.controller->CurrentState(), PlayerStateEnum::Jump);

    RunFrames(press.framesEarly);
    ASSERT_TRUE(p.detecter->HasDir(ContactDir::Down)) << "landed in this frame's sensor update";
    EXPECT_NE(p.controller->CurrentState(), PlayerStateEnum::Jump);
    RunFrames(1);  // the first physics step that sees the ground
    EXPECT_EQ(p.controller->CurrentState() == PlayerStateEnum::Jump, press.carriedOut);
    EXPECT_EQ(p.controller->CachedCommand(), nullptr) << "carried out or expired, the slot is empty";
  }
}

TEST_F(PlayerCommandBufferTest, DashWithoutChargeWaitsForTheGroundToRefillIt) {
  const int landing = LandingFrames();
  PlayerParts p = DropUntilBeforeLanding(0.0f, landing, 5);
  ASSERT_EQ(p.controller->DashCharge(), 0) << "it never touched ground";
  p.controller->RequestDash();
  EXPECT_NE(dynamic_cast<const DashCmd*>(p.controller->CachedCommand()), nullptr);

  RunFrames(5);
  EXPECT_EQ(p.controller->DashCharge(), 1) << "the landing frame's sensor update refills the charge";
  EXPECT_TRUE(p.trail->startColor.ExactlyEquals(kCanDash));
  RunFrames(1);
  EXPECT_EQ(p.controller->CurrentState(), PlayerStateEnum::Dash);
  EXPECT_EQ(p.controller->CachedCommand(), nullptr);
  // The charge it spent came straight back in the same frame: the player still stands on ground.
  EXPECT_EQ(p.controller->DashCharge(), 1);
}

TEST_F(PlayerCommandBufferTest, UnmetRequestsExpireAndTheNewestReplacesTheOlder) {
  PlayerParts p = SpawnPlayer({0.0f, 30.0f});
  RunFrames(2);
  p.controller->RequestDash();
  EXPECT_NE(dynamic_cast<const DashCmd*>(p.controller->CachedCommand()), nullptr);
  p.controller->RequestJump();
  EXPECT_NE(dynamic_cast<const JumpCmd*>(p.controller->CachedCommand()), nullptr) << "a newer request replaces";
  const float expiry = p.controller->CachedCommand()->Timer();
  EXPECT_NEAR(expiry, eng::Time::fixedTime() + 0.15f, 1e-5f);

  RunFrames(7);  // 0.14 s: still valid
  EXPECT_NE(p.controller->CachedCommand(), nullptr);
  RunFrames(1);  // 0.16 s
  EXPECT_EQ(p.controller->CachedCommand(), nullptr);
  EXPECT_NE(p.controller->CurrentState(), PlayerStateEnum::Jump);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerCommandBufferTest, DashOnGroundStartsAtOnceAndSpendsTheCharge) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  RunFrames(3);
  ASSERT_EQ(p.controller->DashCharge(), 1);
  StateEventLog log;

  p.controller->RequestDash();
  EXPECT_EQ(p.controller->CurrentState(), PlayerStateEnum::Dash);
  EXPECT_EQ(p.controller->DashCharge(), 0);
  EXPECT_TRUE(p.trail->startColor.ExactlyEquals(kNoDash));
  EXPECT_EQ(log.events, (std::vector<std::string>{"Exit:Idle", "Enter:Dash"}));
  EXPECT_EQ(p.controller->CachedCommand(), nullptr);

  RunFrames(1);
  EXPECT_NEAR(p.rb->velocity().x, 16.0f, 0.5f) << "full speed to the right, the way it faces";
  EXPECT_NEAR(p.rb->velocity().y, 0.0f, 0.05f);
  EXPECT_EQ(p.controller->DashCharge(), 1) << "ground contact refills it even while dashing";

  // Pressed while dashing: dropped, whatever the charge.
  p.controller->RequestDash();
  EXPECT_EQ(p.controller->CachedCommand(), nullptr);
  EXPECT_EQ(p.controller->DashCharge(), 1);
  p.controller->RechargeDash();
  p.controller->RequestDash();
  EXPECT_EQ(p.controller->CachedCommand(), nullptr);
}

TEST_F(PlayerCommandBufferTest, DashDuringAJumpStartsAtOnce) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  RunFrames(3);
  p.controller->RequestJump();
  ASSERT_EQ(p.controller->CurrentState(), PlayerStateEnum::Jump);
  EXPECT_EQ(p.controller->CachedCommand(), nullptr) << "a jump on the ground is not buffered";
  RunFrames(10);
  ASSERT_FALSE(p.detecter->HasDir(ContactDir::Down));
  p.controller->RequestDash();
  EXPECT_EQ(p.controller->CurrentState(), PlayerStateEnum::Dash);
  EXPECT_EQ(p.controller->CachedCommand(), nullptr);
}

// Accumulators at or below their threshold carry over to the next physics step.
TEST_F(PlayerCommandBufferTest, SmallForcesAccumulateUntilLargeEnough) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  RunFrames(20);
  ASSERT_LT(p.rb->velocity().magnitude(), 0.01f) << "at rest, so idle damping adds nothing";

  p.controller->AddForce({0.008f, 0.0f}, false);
  p.controller->AddForce({0.0f, 0.015f}, true);
  RunFrames(1);
  EXPECT_FLOAT_EQ(p.controller->AccumulatedForce().x, 0.008f);
  EXPECT_FLOAT_EQ(p.controller->AccumulatedImpulse().y, 0.015f);

  p.controller->AddForce({0.008f, 0.0f}, false);
  p.controller->AddForce({0.0f, 0.015f}, true);
  RunFrames(1);
  EXPECT_EQ(p.controller->AccumulatedForce(), Vector2::zero());
  EXPECT_EQ(p.controller->AccumulatedImpulse(), Vector2::zero());
}

TEST_F(PlayerCommandBufferTest, StateOperationsBeforeStartAreRefused) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  EXPECT_THROW(p.controller->EnterState(PlayerStateEnum::Dead, true), eng::fsm::NotInitializedError);
  EXPECT_THROW(p.controller->ExiteCurrentState(), eng::fsm::NotInitializedError);
  EXPECT_THROW((void)p.controller->CurrentState(), eng::fsm::NotInitializedError);
  RunFrames(1);
  EXPECT_EQ(p.controller->CurrentState(), PlayerStateEnum::Idle);
}

}  // namespace
}  // namespace playertest
