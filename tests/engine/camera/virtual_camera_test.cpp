/*
 * Checks how a virtual camera computes its pose: following a target with an offset and damping,
 * and passing each pipeline stage through its extensions. The fixture joins a target, a following
 * camera and a brain that cuts, so the brain's position after a frame is the camera's result. The
 * first update after enabling jumps to the target, and damping works only from the second on, so
 * tests of damping run one frame first. The last test loads the same setup from prefab text and
 * runs it.
 */
#include "engine/camera/virtual_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "camera_test_rig.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_extension.h"
#include "engine/core/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "support/headless_fixture.h"

namespace {

using cameratest::MainCameraBrain;
using cameratest::PlacedObject;
using cameratest::PositionOf;
using cameratest::StandingCamera;
using eng::CameraStage;
using eng::CameraState;
using eng::Vector3;

class VirtualCameraTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Four frames make one second, the damping time used by the tests below.
    frameTime = 0.25f;
    brain = MainCameraBrain();
    target = PlacedObject("target", Vector3(1, 2, 0));
    camera = StandingCamera("vcam", Vector3(0, 0, -10));
    camera->follow = target->transform();
  }
  eng::CameraBrain* brain = nullptr;
  eng::GameObject* target = nullptr;
  eng::VirtualCamera* camera = nullptr;
};

TEST_F(VirtualCameraTest, FollowDampsEachAxisByItsOwnTime) {
  camera->followOffset = Vector3(0, 1, -10);
  camera->damping = Vector3(1, 0, 0);
  RunFrames(1);
  // The target at (1, 2, 0) plus the offset (0, 1, -10) gives (1, 3, -10), with no damping on x
  // yet.
  EXPECT_EQ(PositionOf(brain), Vector3(1, 3, -10)) << "the first update after enabling jumps to the target";
  target->transform()->SetPosition(Vector3(11, 4, 0));
  RunFrames(1);
  // A damping time of 1 s leaves 1% of the distance after 1 s: 100^(-0.25) of it after a quarter.
  const float leftAfterOneFrame = 10.0f * std::pow(100.0f, -0.25f);
  // The camera has 10 units to go in x. 100^(-0.25) is about 0.316, so about 3.16 units are left
  // and x is near 7.84.
  EXPECT_NEAR(PositionOf(brain).x, 11.0f - leftAfterOneFrame, 1e-4f);
  EXPECT_FLOAT_EQ(PositionOf(brain).y, 5.0f) << "an undamped axis follows at once";
  EXPECT_EQ(PositionOf(camera), PositionOf(brain)) << "a following camera's object moves with it";
  RunFrames(3);
  // Four damped frames add up to 1 s, so 1% of the 10 units is left: 0.1. The result depends on
  // the total time, not on how it is cut into frames.
  EXPECT_NEAR(PositionOf(brain).x, 11.0f - 0.1f, 1e-4f);
}

TEST_F(VirtualCameraTest, ReenablingJumpsToTheTargetAgain) {
  camera->damping = Vector3(1, 1, 1);
  RunFrames(1);
  // The target moves while the camera is off. If the old state survived, damping would leave x
  // near 14 after one frame instead of 20.
  camera->gameObject()->SetActive(false);
  target->transform()->SetPosition(Vector3(20, 0, 0));
  camera->gameObject()->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(PositionOf(brain), Vector3(20, 0, -10));
}

TEST_F(VirtualCameraTest, DestroyedFollowTargetLeavesTheCameraWhereItWas) {
  RunFrames(1);
  target->transform()->SetPosition(Vector3(4, 4, 0));
  eng::Destroy(target);  // gone at the end of this frame, after the camera stage
  RunFrames(1);
  // The target still exists during this camera stage, so its last move is followed before it goes.
  EXPECT_EQ(PositionOf(brain), Vector3(4, 4, -10));
  RunFrames(2);
  // The reference tests false once its target is destroyed, so it can be checked instead of
  // dangling.
  EXPECT_FALSE(camera->follow);
  EXPECT_EQ(PositionOf(brain), Vector3(4, 4, -10));
  EXPECT_TRUE(Errors().empty());

  eng::GameObject* next = PlacedObject("next", Vector3(-3, 0, 0));
  camera->follow = next->transform();
  // This target is destroyed before any frame could follow it, so the camera must stay at (4, 4)
  // and not move towards (-3, 0).
  eng::DestroyImmediate(next);
  RunFrames(1);
  EXPECT_EQ(PositionOf(brain), Vector3(4, 4, -10));
  EXPECT_TRUE(Errors().empty());
}

// ---------------------------------------------------------------- extensions

// Notes every stage it is called after, with the raw position it saw, and pins y after the body stage.
class PinY : public eng::CameraExtension {
 public:
  struct Call {
    CameraStage stage;
    Vector3 seen;
    float deltaTime;
  };
  float pinnedY = 7.0f;
  std::vector<Call> calls;

  void PostPipelineStage(eng::VirtualCamera& vcam, CameraStage stage, CameraState& state, float deltaTime) override {
    EXPECT_EQ(vcam.GetComponent<PinY>(), this);
    // Recorded before the pin is applied, so the Body entry shows the uncorrected position and the
    // later entries show the corrected one.
    calls.push_back({stage, state.rawPosition, deltaTime});
    if (stage == CameraStage::Body) state.rawPosition.y = pinnedY;
  }
};

class Thrower : public eng::CameraExtension {
 public:
  // Throws at each stage it is called for, not just the first.
  void PostPipelineStage(eng::VirtualCamera&, CameraStage, CameraState&, float) override {
    throw std::runtime_error("extension failed");
  }
};

TEST_F(VirtualCameraTest, ExtensionsRunAfterEachStageAndCorrectTheBodyResult) {
  PinY* pin = camera->gameObject()->AddComponent<PinY>();
  RunFrames(1);
  // One frame makes four calls, one for each stage.
  ASSERT_EQ(pin->calls.size(), 4u);
  const CameraStage order[] = {CameraStage::Body, CameraStage::Aim, CameraStage::Noise, CameraStage::Finalize};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(pin->calls[i].stage, order[i]);
  EXPECT_EQ(pin->calls[0].seen, Vector3(1, 2, -10)) << "called after the body has placed the camera";
  EXPECT_EQ(pin->calls[1].seen, Vector3(1, 7, -10)) << "later stages see the correction";
  // A negative delta time marks an update without previous state; an extension that smooths over
  // time must not treat it as elapsed time.
  EXPECT_LT(pin->calls[0].deltaTime, 0.0f) << "the first update has no previous state";
  EXPECT_EQ(PositionOf(brain), Vector3(1, 7, -10));

  pin->calls.clear();
  target->transform()->SetPosition(Vector3(5, -3, 0));
  RunFrames(1);
  EXPECT_FLOAT_EQ(pin->calls[0].deltaTime, 0.25f);
  EXPECT_EQ(PositionOf(brain), Vector3(5, 7, -10)) << "x follows, y stays pinned";

  pin->SetEnabled(false);
  pin->calls.clear();
  RunFrames(1);
  EXPECT_TRUE(pin->calls.empty());
  // The pin does not outlast the extension: once it is disabled, y is the target's -3 again.
  EXPECT_EQ(PositionOf(brain), Vector3(5, -3, -10));
}

TEST_F(VirtualCameraTest, ThrowingExtensionIsLoggedAndTheOthersStillRun) {
  // Added before PinY, so its exceptions must not keep PinY from getting all four of its calls.
  camera->gameObject()->AddComponent<Thrower>();
  PinY* pin = camera->gameObject()->AddComponent<PinY>();
  RunFrames(1);
  EXPECT_EQ(pin->calls.size(), 4u);
  EXPECT_EQ(PositionOf(brain), Vector3(1, 7, -10));
  EXPECT_TRUE(Logged("extension failed"));
}

// ---------------------------------------------------------------- scene data

TEST_F(VirtualCameraTest, FieldsLoadFromSceneData) {
  // "#2" refers to the object with id 2 in the same text, here the player. The fixture's own
  // cameras are still in the scene, and priority 30 lets the loaded one win over the fixture's 10.
  auto prefab = eng::PrefabAsset::Parse(R"({
    "id": 1, "name": "rig",
    "children": [
      {"id": 2, "name": "player", "position": [2, 3, 0]},
      {"id": 3, "name": "cut camera", "components": [
        {"type": "VirtualCamera", "priority": 30, "follow": "#2", "followOffset": [0, 1, -10],
         "damping": [0.5, 0.25, 0], "orthographicSize": 6}]},
      {"id": 4, "name": "main", "components": [
        {"type": "Camera", "isMain": true},
        {"type": "CameraBrain", "blendDuration": 0.8, "blendEase": "OutQuad"}]}]
  })",
                                        "levels/rig.json");
  eng::GameObject* rig = eng::Instantiate(*prefab);
  auto* vcam = rig->transform()->Find("cut camera")->gameObject()->GetComponent<eng::VirtualCamera>();
  auto* loadedBrain = rig->transform()->Find("main")->gameObject()->GetComponent<eng::CameraBrain>();
  ASSERT_NE(vcam, nullptr);
  ASSERT_NE(loadedBrain, nullptr);
  EXPECT_EQ(vcam->priority, 30);
  EXPECT_EQ(vcam->follow.get(), rig->transform()->Find("player"));
  EXPECT_EQ(vcam->followOffset, Vector3(0, 1, -10));
  EXPECT_EQ(vcam->damping, Vector3(0.5f, 0.25f, 0));
  EXPECT_FLOAT_EQ(vcam->orthographicSize, 6.0f);
  EXPECT_FLOAT_EQ(loadedBrain->blendDuration, 0.8f);
  EXPECT_EQ(loadedBrain->blendEase, eng::Ease::OutQuad);
  RunFrames(1);
  EXPECT_EQ(loadedBrain->liveCamera(), vcam);
  // The player at (2, 3, 0) plus the offset (0, 1, -10) gives (2, 4, -10). Neither the damping nor
  // the 0.8 s blend shows, because this is the first update and the loaded brain had no camera to
  // blend from.
  EXPECT_EQ(PositionOf(loadedBrain), Vector3(2, 4, -10));
  EXPECT_FLOAT_EQ(loadedBrain->GetComponent<eng::Camera>()->orthographicSize, 6.0f);
}

}  // namespace
