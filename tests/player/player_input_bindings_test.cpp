// A level file whose binding list targets the player's input operations: keys pressed on the keyboard device reach
// the player through the routing module, as in the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/transform.h"
#include "engine/input/keyboard.h"
#include "engine/scene/asset_paths.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_loader.h"
#include "input/input_routing_support.h"
#include "light/player_light.h"
#include "player/player_controller.h"
#include "player/player_state_enum.h"

namespace {

using eng::Key;
using eng::Keyboard;
using eng::Vector2;
using S = PlayerStateEnum;

// Ground whose top is y = 0, the player standing on it, and its bindings: Move polled every tick, the buttons on
// their presses (the skill dropped on release), and Interact refilling the dash so that operation is reached too.
constexpr const char* kLevel = R"({"objects": [
  {"id": 1, "name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider2D", "size": [80, 1]}]},
  {"id": 2, "name": "Player", "position": [0, 0.5, 0], "components": [
    {"type": "Rigidbody2D", "freezeRotation": true, "gravityScale": 2},
    {"type": "CircleCollider2D", "radius": 0.5},
    {"type": "PlayerDetecter", "PlayerCTRL": "#2", "m_collider": "#2", "dirConfigs": [
      {"Dir": "Up", "v1": [-1, -1], "v2": [1, -1]}, {"Dir": "Down", "v1": [-1, 1], "v2": [1, 1]},
      {"Dir": "Left", "v1": [1, -1], "v2": [1, 1]}, {"Dir": "Right", "v1": [-1, 1], "v2": [-1, -1]}]},
    {"type": "PlayerController", "rb": "#2", "detecter": "#2", "animator": "#2", "spriteRenderer": "#3",
     "playerCollider": "#2", "Skill1": "#4", "trailRenderer": "#2",
     "smoothMat": {"friction": 0, "bounciness": 0}, "toughMat": {"friction": 1, "bounciness": 0},
     "Config": {"speedDampingPowerRange": [1, 4], "speedDampingSpeedRange": [0, 5],
                "jumpSpeedCurve": {"keys": [[0, 1, -1, -1], [1, 0, -1, -1]]},
                "dashSpeedCurve": {"keys": [[0, 1, 0, 0], [1, 1, 0, 0]]},
                "canDashColor": [0, 1, 0, 1], "noDashColor": [0.5, 0.5, 0.5, 1]}},
    {"type": "Animator"},
    {"type": "TrailRenderer"}],
   "children": [
    {"id": 3, "name": "Sprite", "components": [{"type": "SpriteRenderer"}]},
    {"id": 4, "name": "Light", "components": [{"type": "PlayerLight", "key": "player_light", "traceTarget": "#2"}]}]},
  {"id": 5, "name": "PlayerInput", "components": [{"type": "TestInputSource", "isStack": true, "inputEventDescs": [
    {"ValueType": "Vector2", "Action": "Move", "frameUpdate": true,
     "onVector2Triggered": [{"target": "#2:PlayerController", "method": "SetInput"}]},
    {"ValueType": "Button", "Action": "Jump",
     "onButtonTriggered": [{"target": "#2:PlayerController", "method": "RequestJump"}]},
    {"ValueType": "Button", "Action": "Dash",
     "onButtonTriggered": [{"target": "#2:PlayerController", "method": "RequestDash"}]},
    {"ValueType": "Button", "Action": "Skill1",
     "onButtonTriggered": [{"target": "#2:PlayerController", "method": "ActivateSkill1"}],
     "onButtonCanceled": [{"target": "#2:PlayerController", "method": "DropSkill"}]},
    {"ValueType": "Button", "Action": "Interact",
     "onButtonTriggered": [{"target": "#2:PlayerController", "method": "RechargeDash"}]}]}]}
]})";

class PlayerInputBindings : public inputroutingtest::RoutingTest {
 protected:
  // Writes the level and a catalog naming it into the test's data folder, then loads it by that
  // name. The component type has to be registered and the asset root set before LoadScene, because
  // the level refers to TestInputSource by its type name and "level" is looked up through the
  // catalog.
  void SetUp() override {
    RoutingTest::SetUp();
    eng::ComponentRegistry::Register<inputroutingtest::TestInputSource>("TestInputSource");
    const std::filesystem::path root = dataFolder() / "assets";
    std::filesystem::create_directories(root / "levels");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the loader opens it. The catalog on the next line relies on the same thing.
    std::ofstream(root / "levels" / "level.json") << kLevel;
    std::ofstream(root / "catalog.json") << R"({"startScene": "", "assets": {"level": "levels/level.json"}})";
    eng::AssetPaths::SetRoot(root);

    LoadManager();
    eng::SceneLoader::LoadScene("level");
    player = world().Find("Player")->GetComponent<PlayerController>();
    // Hands the loaded input source to the manager, so key presses can travel from the keyboard
    // through the level's binding list to the controller.
    manager().AddInputController(world().Find("PlayerInput")->GetComponent<inputroutingtest::TestInputSource>());
    RunFrames(5);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so each test may take for
    // granted a player that has settled into Idle on the ground.
    ASSERT_EQ(player->CurrentState(), S::Idle);
  }

  // Pressed for one frame, then released.
  void Tap(Key key) {
    Keyboard::current().Press(key);
    // The press needs a frame to be noticed. No frame runs after the release, so what a caller
    // reads right after Tap is the outcome of the press frame; the release is first seen in the
    // caller's next frame.
    RunFrames(1);
    Keyboard::current().Release(key);
  }

  float X() const { return player->transform()->position().x; }
  float Y() const { return player->transform()->position().y; }

  PlayerController* player = nullptr;
};

// Uses D for one way and the left arrow for the other, so two different keys of the Move action
// are shown to end in the same SetInput call.
TEST_F(PlayerInputBindings, MoveKeysWalkThePlayerBothWays) {
  const float start = X();
  Keyboard::current().Press(Key::D);
  // The key stays down for all thirty frames because nothing releases it until line-up with the
  // checks below is done; Move is polled, so the direction is handed on again while it is held.
  RunFrames(30);
  EXPECT_EQ(player->InputDir(), Vector2(1, 0));
  EXPECT_EQ(player->CurrentState(), S::Walk);
  EXPECT_GT(X(), start + 0.5f);
  EXPECT_TRUE(player->FaceRight());
  Keyboard::current().Release(Key::D);
  RunFrames(1);
  EXPECT_EQ(player->InputDir(), Vector2::zero()) << "the polled binding hands on the released stick too";

  // Read one frame after D was let go, so any speed still carrying the player to the right counts
  // against the distance demanded below.
  const float turned = X();
  Keyboard::current().Press(Key::LeftArrow);
  RunFrames(60);
  EXPECT_EQ(player->InputDir(), Vector2(-1, 0));
  EXPECT_LT(X(), turned - 0.5f);
  EXPECT_FALSE(player->FaceRight());
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// The jump comes first for a reason: on the ground a spent charge is refilled within a frame, and
// Tap runs a frame, so the drop to 0 can be observed only while airborne.
TEST_F(PlayerInputBindings, JumpDashAndInteractKeysJumpDashAndRefill) {
  const float ground = Y();
  Tap(Key::K);
  EXPECT_EQ(player->CurrentState(), S::Jump);
  RunFrames(10);
  EXPECT_GT(Y(), ground + 0.5f) << "rising";

  ASSERT_EQ(player->DashCharge(), 1);
  Tap(Key::L);
  EXPECT_EQ(player->CurrentState(), S::Dash);
  EXPECT_EQ(player->DashCharge(), 0) << "spent in the air, where nothing refills it";
  // Goes through the Interact binding to RechargeDash. The charge was 0 a moment ago and nothing
  // in the air restores it, so the 1 below has to come from this key.
  Tap(Key::E);
  EXPECT_EQ(player->DashCharge(), 1);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Covers both halves of one button binding: the press calls ActivateSkill1 and the release calls
// DropSkill.
TEST_F(PlayerInputBindings, SkillKeyHoldsTheLightAndReleasingItDropsTheLight) {
  auto* light = world().Find("Light")->GetComponent<PlayerLight>();
  Keyboard::current().Press(Key::J);
  RunFrames(1);
  EXPECT_EQ(player->CurrentSkill(), light);
  EXPECT_FALSE(light->IsDropped());
  Keyboard::current().Release(Key::J);
  RunFrames(1);
  EXPECT_TRUE(light->IsDropped());
  // Dropping marks the light but does not clear the controller's current skill, so the same light
  // is still reported after the release.
  EXPECT_EQ(player->CurrentSkill(), light);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
