// The controller's own duties: facing and slope tilt, the light, recognising the player, its current instance,
// the speed damping, and starting with a complete configuration.
#include "player/player_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/fsm/fsm_errors.h"
#include "light/polygon_manager.h"
#include "player/player_level.h"

namespace playertest {
namespace {

using eng::Mathf;
using eng::Vector2;

// The angle is read from the sprite's own transform, because the lean is a matter of the drawn
// sprite.
class PlayerControllerTest : public PlayerLevelTest {
 protected:
  float SpriteAngle(const PlayerParts& p) const { return p.sprite->transform()->eulerAngles().z; }
  // The light's entries in its polygon group.
  std::size_t LightEntries() const {
    // A group that cannot be found counts as no entries, so a test can compare the count directly.
    PolygonNs::GamePolygonGroup* group = nullptr;
    if (!PolygonNs::PolygonManager::Instance()->TryGetGroup(kLightKey, group)) return 0;
    return group->datas.size();
  }
};

// Compares along the shorter way round the circle, so a reading of 359.8 against an expected 0 is
// 0.2 degrees off and passes, while a plain subtraction would fail.
void ExpectAngle(float actualDegrees, float expectedDegrees) {
  EXPECT_NEAR(Mathf::DeltaAngle(actualDegrees, expectedDegrees), 0.0f, 0.5f) << actualDegrees;
}

TEST_F(PlayerControllerTest, StartsIdleOnTheToughMaterial) {
  // The log has to exist before the player starts, or the single Enter:Idle would be missed.
  StateEventLog log;
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  // Spawning alone does not build the state machine; it comes with the start in the first frames
  // that run.
  EXPECT_EQ(p.controller->FSM(), nullptr);
  RunFrames(5);
  EXPECT_EQ(log.events, (std::vector<std::string>{"Enter:Idle"}));
  EXPECT_EQ(p.controller->CurrentState(), PlayerStateEnum::Idle);
  // Has to be an ASSERT, since the next line dereferences the material.
  ASSERT_TRUE(p.rb->sharedMaterial());
  EXPECT_EQ(p.rb->sharedMaterial()->friction, kToughFriction);
  EXPECT_EQ(p.collider->effectiveMaterial().friction, kToughFriction);
  EXPECT_TRUE(p.controller->FaceRight());
  EXPECT_EQ(p.controller->InputDir(), Vector2::zero());
}

TEST_F(PlayerControllerTest, FacesTheLastHorizontalInput) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  RunFrames(1);
  struct Step {
    Vector2 input;
    bool faceRight;
  };
  // The steps build on each other, so their order matters: the second and third have no horizontal
  // part and must keep the left facing set by the first. In the fourth, 0.3 sideways is enough to
  // turn the player although the downward part is larger.
  const Step steps[] = {{{-1.0f, 0.0f}, false}, {{0.0f, 0.0f}, false}, {{0.0f, 1.0f}, false},
                        {{0.3f, -1.0f}, true}, {{0.0f, 0.0f}, true}};
  for (const Step& step : steps) {
    p.controller->SetInput(step.input);
    RunFrames(1);
    EXPECT_EQ(p.controller->FaceRight(), step.faceRight) << step.input.ToString();
    EXPECT_EQ(p.sprite->flipX, !step.faceRight) << step.input.ToString();
  }
}

// An empty drive means the player is left to fall and settle. A filled one is called while the
// player is being set up, and also selects the short run.
struct TiltCase {
  const char* name;
  Vector2 spawn;
  std::function<void(PlayerController&)> drive;
  float degrees;
  bool touchesWall;
};

// The sprite leans with the average contact normal; walls and ceilings alone leave it upright.
TEST_F(PlayerControllerTest, SpriteTiltsWithTheGround) {
  // In the last case the steady input to the right holds the player against the wall. The wall
  // normal (-1, 0) is then the only one, and it must not tilt the sprite, whereas in the corner
  // the same normal does count beside the ground's.
  const TiltCase cases[] = {
      {"30 degree slope", {kSlopeX, 3.0f}, {}, kSlopeDegrees, false},
      {"flat ground", {0.0f, kStandY}, {}, 0.0f, false},
      // Ground (0, 1) and wall (-1, 0) average to a normal leaning left, 45 degrees counter-clockwise.
      {"corner of ground and wall", {kWallFaceX - kRadius, kStandY}, {}, 45.0f, true},
      {"wall only, in the air", {kWallFaceX - kRadius, 3.0f},
       [](PlayerController& c) { c.SetInput({1.0f, 0.0f}); }, 0.0f, true},
  };
  for (const TiltCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerParts p = SpawnPlayer(c.spawn, [&](PlayerParts& parts) {
      if (c.drive) c.drive(*parts.controller);
    });
    // Sixty frames of 0.02 s give 1.2 s to drop and come to rest. The wall case gets only 0.08 s,
    // so that it is measured before the player has fallen to the ground.
    RunFrames(c.drive ? 4 : 60);
    ExpectAngle(SpriteAngle(p), c.degrees);
    EXPECT_EQ(p.detecter->HasDir(ContactDir::Right), c.touchesWall);
    eng::DestroyImmediate(p.object);
  }
}

TEST_F(PlayerControllerTest, DeadPlayerKeepsFacingAndTilt) {
  PlayerParts p = SpawnPlayer({kSlopeX, 3.0f});
  RunFrames(60);
  ExpectAngle(SpriteAngle(p), kSlopeDegrees);
  p.controller->EnterState(PlayerStateEnum::Dead, true);
  // Input to the left would turn a living player, which faces right from the start, so an
  // unchanged facing shows that the dead state ignores it.
  p.controller->SetInput({-1.0f, 0.0f});
  RunFrames(20);
  EXPECT_TRUE(p.controller->FaceRight());
  EXPECT_FALSE(p.sprite->flipX);
  ExpectAngle(SpriteAngle(p), kSlopeDegrees);
  EXPECT_EQ(p.detecter->AverageNormal(), Vector2::zero()) << "the contacts are gone, the tilt stayed";
}

TEST_F(PlayerControllerTest, LightIsAimedDroppedRecalledAndTurned) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  RunFrames(1);
  // One frame of left input followed by none leaves the player facing left with zero input. The
  // light can then only get its direction from the facing.
  p.controller->SetInput({-1.0f, 0.0f});
  RunFrames(1);
  p.controller->SetInput({0.0f, 0.0f});

  p.controller->ActivateSkill1();
  ASSERT_EQ(p.controller->CurrentSkill(), p.light);
  EXPECT_EQ(p.light->lightDir, Vector2(-1.0f, 0.0f)) << "no input: the way the player faces";
  EXPECT_FALSE(p.light->aimRight);
  EXPECT_EQ(LightEntries(), 1u);

  p.controller->DropSkill();
  EXPECT_TRUE(p.light->IsDropped());
  const Vector2 held = p.light->lightDir;
  // Input reaches a held light within the SetInput call itself, so the direction can be compared
  // at once, without running a frame.
  p.controller->SetInput({0.0f, 1.0f});
  EXPECT_EQ(p.light->lightDir, held) << "a dropped light is not aimed";

  RunFrames(10);  // the player walks on; the dropped light stays
  // Input is cleared before the recall so that the light starts the turning check below from
  // straight left.
  p.controller->SetInput({0.0f, 0.0f});
  p.controller->ActivateSkill1();
  EXPECT_FALSE(p.light->IsDropped());
  EXPECT_EQ(LightEntries(), 1u) << "already active: recalled, not registered again";
  const eng::Vector3 lightAt = p.light->transform()->position();
  const eng::Vector3 playerAt = p.object->transform()->position();
  EXPECT_NEAR(lightAt.x, playerAt.x, 1e-4f);
  EXPECT_NEAR(lightAt.y, playerAt.y, 1e-4f);

  // Full upward input turns it toward straight up by speedAngularV degrees per second of frame time.
  p.controller->SetInput({0.0f, 1.0f});
  // One call turns the light by 60 degrees per second times 0.02 s, which is 1.2 degrees. The
  // angle has no sign, so the check on y is what proves that it turned upward.
  const float turned = Vector2::Angle({-1.0f, 0.0f}, p.light->lightDir);
  EXPECT_NEAR(turned, 60.0f * 0.02f, 1e-3f);
  EXPECT_GT(p.light->lightDir.y, 0.0f);
}

TEST_F(PlayerControllerTest, WithoutALightActivatingDoesNothing) {
  // The skill is removed during setup. SetInput is called too because it aims the current skill,
  // and so must cope with there being none.
  PlayerParts p = SpawnPlayer({0.0f, kStandY}, [](PlayerParts& parts) { parts.controller->Skill1.reset(); });
  RunFrames(1);
  p.controller->ActivateSkill1();
  p.controller->DropSkill();
  p.controller->SetInput({0.0f, 1.0f});
  EXPECT_EQ(p.controller->CurrentSkill(), nullptr);
  EXPECT_TRUE(Errors().empty());
}

// Any component on the player's own object identifies the player, not just the controller. A null
// argument is answered with false.
TEST_F(PlayerControllerTest, RecognisesThePlayerByItsObject) {
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  EXPECT_TRUE(PlayerController::IsPlayer(p.collider));
  EXPECT_TRUE(PlayerController::IsPlayer(p.detecter));
  EXPECT_FALSE(PlayerController::IsPlayer(ground));
  EXPECT_FALSE(PlayerController::IsPlayer(p.sprite)) << "a child object carries no controller";
  EXPECT_FALSE(PlayerController::IsPlayer(nullptr));
}

// No frame is run here: the instance follows enabling, disabling and destruction at once.
TEST_F(PlayerControllerTest, InstanceIsTheEnabledController) {
  EXPECT_EQ(PlayerController::Instance(), nullptr);
  PlayerParts p = SpawnPlayer({0.0f, kStandY});
  EXPECT_EQ(PlayerController::Instance(), p.controller);
  p.controller->SetEnabled(false);
  EXPECT_EQ(PlayerController::Instance(), nullptr);
  p.controller->SetEnabled(true);
  EXPECT_EQ(PlayerController::Instance(), p.controller);
  eng::DestroyImmediate(p.object);
  EXPECT_EQ(PlayerController::Instance(), nullptr);
}

// Both pairs are read as first and second end: power.x belongs to speeds up to range.x, power.y to
// speeds beyond the range.
struct DampCase {
  const char* name;
  Vector2 power;
  Vector2 range;
  float speed;
  float expectedPower;
};

TEST_F(PlayerControllerTest, SpeedDampingFollowsTheSpeedRange) {
  // Inside the range the power is linear: speed 3 is halfway from 2 to 4, giving 1 + 0.5 * (5 - 1)
  // = 3. With zero width the exact speed still gets the first power. A reversed range acts as a
  // step at its first end: 3 is below 4 and gives 1, 4.5 is past it and gives 5.
  const DampCase cases[] = {
      {"below the range", {1, 5}, {2, 4}, 1.0f, 1.0f},
      {"above the range", {1, 5}, {2, 4}, 6.0f, 5.0f},
      {"inside, interpolated", {1, 5}, {2, 4}, 3.0f, 3.0f},
      {"at the low end", {1, 5}, {2, 4}, 2.0f, 1.0f},
      {"at the high end", {1, 5}, {2, 4}, 4.0f, 5.0f},
      {"zero width, below", {1, 5}, {3, 3}, 2.0f, 1.0f},
      {"zero width, on it", {1, 5}, {3, 3}, 3.0f, 1.0f},
      {"zero width, above", {1, 5}, {3, 3}, 4.0f, 5.0f},
      {"reversed, below its first end", {1, 5}, {4, 2}, 3.0f, 1.0f},
      {"reversed, past its first end", {1, 5}, {4, 2}, 4.5f, 5.0f},
  };
  // Without gravity and far above the ground, nothing but the test sets the player's velocity.
  PlayerParts p = SpawnPlayer({0.0f, 20.0f}, [](PlayerParts& parts) { parts.rb->SetGravityScale(0.0f); });
  RunFrames(1);
  for (const DampCase& c : cases) {
    SCOPED_TRACE(c.name);
    p.controller->Config.speedDampingPowerRange = c.power;
    p.controller->Config.speedDampingSpeedRange = c.range;
    // (0.6, -0.8) has length 1, so the velocity's magnitude is exactly the case's speed. The
    // damping must point the opposite way: at speed 6 the velocity is (3.6, -4.8) and the power 5
    // adds (-3, 4).
    p.controller->SetVelocity({0.6f * c.speed, -0.8f * c.speed});
    const Vector2 before = p.controller->AccumulatedForce();
    p.controller->GroupSpeedDamp();
    const Vector2 added = p.controller->AccumulatedForce() - before;
    // A range of zero width would divide by zero if it were interpolated.
    EXPECT_TRUE(std::isfinite(added.x) && std::isfinite(added.y));
    EXPECT_NEAR(added.x, -0.6f * c.expectedPower, 1e-4f);
    EXPECT_NEAR(added.y, 0.8f * c.expectedPower, 1e-4f);
    // No physics step runs inside the loop to use up the force, so it is cancelled by adding its
    // negative. The last check below relies on the accumulator being exactly zero.
    p.controller->AddForce(-p.controller->AccumulatedForce(), false);
  }
  p.controller->SetVelocity({0.005f, 0.0f});
  p.controller->GroupSpeedDamp();
  EXPECT_EQ(p.controller->AccumulatedForce(), Vector2::zero()) << "below 0.01 nothing is damped";
}

// The spoil function damages the configuration before the controller starts; named lists the
// fields that the error text has to mention.
struct StartConfigCase {
  const char* name;
  std::function<void(PlayerControllerAttributeConfig&)> spoil;
  std::vector<std::string> named;
};

TEST_F(PlayerControllerTest, IncompleteConfigIsAnErrorAtStart) {
  // With both curves missing, one message must name both, so the start has to collect the problems
  // before it reports them.
  const StartConfigCase cases[] = {
      {"no jump curve", [](auto& c) { c.jumpSpeedCurve = {}; }, {"jumpSpeedCurve"}},
      {"no dash curve", [](auto& c) { c.dashSpeedCurve = {}; }, {"dashSpeedCurve"}},
      {"no curves", [](auto& c) { c.jumpSpeedCurve = c.dashSpeedCurve = {}; }, {"jumpSpeedCurve", "dashSpeedCurve"}},
      {"jump of no duration", [](auto& c) { c.jumpUpDuration = 0.0f; }, {"jumpUpDuration"}},
      {"dash of negative duration", [](auto& c) { c.dashDuration = -1.0f; }, {"dashDuration"}},
  };
  for (const StartConfigCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Errors of the previous case would otherwise add to the count below.
    ClearLogs();
    PlayerParts p = SpawnPlayer({0.0f, kStandY}, [&](PlayerParts& parts) { c.spoil(parts.controller->Config); });
    // Several frames are run so that an error repeated in each frame would show up as more than
    // one.
    RunFrames(3);
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u) << "one clear error, then an inert player rather than one error per frame";
    EXPECT_NE(errors[0].find("Player"), std::string::npos) << errors[0];
    for (const std::string& field : c.named) EXPECT_NE(errors[0].find(field), std::string::npos) << errors[0];
    EXPECT_EQ(p.controller->FSM(), nullptr);
    // A failed start leaves the player without a state machine, so requests are refused in the
    // same way as before the start.
    EXPECT_THROW(p.controller->RequestDash(), eng::fsm::NotInitializedError);
    eng::DestroyImmediate(p.object);
  }
}

}  // namespace
}  // namespace playertest
