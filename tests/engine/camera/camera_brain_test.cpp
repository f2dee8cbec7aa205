/*
 * Checks how a brain picks one virtual camera and writes its pose and lens size to the main
 * camera. The first part runs a table of activation changes and looks at which camera is live
 * afterwards. The second part steps blends at a fixed frame time, so each expected position
 * follows from the number of frames run. The last part checks that the pose is written after
 * LateUpdate. Changes to cameras show in the brain only once a frame has run, so the tests make
 * their changes first and then call RunFrames.
 */
#include "engine/camera/camera_brain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera_test_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"

namespace {

using cameratest::MainCameraBrain;
using cameratest::PlacedObject;
using cameratest::PositionOf;
using cameratest::StandingCamera;
using eng::Vector3;

// ---------------------------------------------------------------- which camera is live

enum class Change { Activate, Deactivate, Disable, Enable, Destroy };
// The camera number is an index into the priorities of the same case.
struct Step {
  Change change;
  int camera;
};
struct LiveCase {
  std::string name;
  std::vector<int> priorities;  // camera i stands at x = i, inactive until a step activates it
  std::vector<Step> steps;      // applied in order, in one frame
  int expectedLive;             // -1: none
};

class LiveCameraTest : public testsupport::HeadlessTest, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(LiveCameraTest, BrainShowsTheHighestPriorityActiveCameraTheLatestOnTies) {
  const LiveCase& c = GetParam();
  eng::CameraBrain* brain = MainCameraBrain();
  // This point lies off the line where the cameras stand, so a brain that wrote a pose can be told
  // from one that left the main camera alone.
  brain->transform()->SetPosition(Vector3(-5, -5, -10));
  std::vector<eng::VirtualCamera*> cameras;
  for (std::size_t i = 0; i < c.priorities.size(); ++i) {
    cameras.push_back(StandingCamera("vcam" + std::to_string(i), Vector3(float(i), 0, -10), c.priorities[i]));
    // Each camera is switched off before any frame runs, so the order of creation cannot make one
    // of them live.
    cameras.back()->gameObject()->SetActive(false);
  }
  RunFrames(1);
  // No frame runs between the steps, so the brain is judged on the final state and on the order of
  // activation, not on the states in between.
  for (const Step& step : c.steps) {
    eng::VirtualCamera* camera = cameras[std::size_t(step.camera)];
    switch (step.change) {
      case Change::Activate: camera->gameObject()->SetActive(true); break;
      case Change::Deactivate: camera->gameObject()->SetActive(false); break;
      case Change::Disable: camera->SetEnabled(false); break;
      case Change::Enable: camera->SetEnabled(true); break;
      // The pointer in the list is dangling after this, so a case must not name the destroyed
      // camera in a later step or as the expected one.
      case Change::Destroy: eng::DestroyImmediate(camera->gameObject()); break;
    }
  }
  RunFrames(1);
  if (c.expectedLive < 0) {
    EXPECT_EQ(brain->liveCamera(), nullptr);
    EXPECT_EQ(PositionOf(brain), Vector3(-5, -5, -10)) << "with no live camera the main camera stays put";
  } else {
    EXPECT_EQ(brain->liveCamera(), cameras[std::size_t(c.expectedLive)]);
    // Camera i stands at x = i, so the position alone tells which camera is shown. The brain cuts
    // by default, so the new pose is complete after one frame.
    EXPECT_EQ(PositionOf(brain), Vector3(float(c.expectedLive), 0, -10));
  }
  EXPECT_TRUE(Errors().empty());
}

// Priority decides first and activation order only breaks ties. With {10, 10}, activating 0 and
// then 1 shows 1; switching 0 off and on again makes it the latest, so 0 is shown. With {20, 10}
// the same two activations leave 0 live, because 20 beats 10 whatever the order.
const LiveCase kLiveCases[] = {
    {"higher priority beats a later activation", {20, 10}, {{Change::Activate, 0}, {Change::Activate, 1}}, 0},
    {"tie goes to the latest activated", {10, 10}, {{Change::Activate, 0}, {Change::Activate, 1}}, 1},
    {"tie order follows activation not creation", {10, 10}, {{Change::Activate, 1}, {Change::Activate, 0}}, 0},
    {"reactivation makes a camera the latest",
     {10, 10},
     {{Change::Activate, 0}, {Change::Activate, 1}, {Change::Deactivate, 0}, {Change::Activate, 0}},
     0},
    {"re-enabling the component makes it the latest",
     {10, 10},
     {{Change::Activate, 0}, {Change::Activate, 1}, {Change::Disable, 0}, {Change::Enable, 0}},
     0},
    {"inactive object is no candidate", {30, 10}, {{Change::Activate, 1}}, 1},
    {"disabled component is no candidate", {30, 10}, {{Change::Activate, 0}, {Change::Activate, 1}, {Change::Disable, 0}}, 1},
    {"deactivated live camera hands over", {30, 10}, {{Change::Activate, 0}, {Change::Activate, 1}, {Change::Deactivate, 0}}, 1},
    {"destroyed camera is no candidate", {30, 10}, {{Change::Activate, 0}, {Change::Activate, 1}, {Change::Destroy, 0}}, 1},
    {"negative priority still shows when alone", {-5}, {{Change::Activate, 0}}, 0},
    {"no active camera leaves the pose", {10, 10}, {}, -1},
};
// The case names contain spaces, which GoogleTest does not allow in test names, hence the name
// generator.
INSTANTIATE_TEST_SUITE_P(Table, LiveCameraTest, ::testing::ValuesIn(kLiveCases), testsupport::CaseName{});

// ---------------------------------------------------------------- blends

class CameraBlendTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Four frames make up a blend of one second, and 0.25 is exact in binary, so the summed time
    // has no rounding error.
    frameTime = 0.25f;
  }
  // Two cameras as two level sections: `from` live, `to` waiting inactive.
  void TwoSections(float blendDuration) {
    // Leaves `from` live after one frame, with `to` ready but switched off. It must run before
    // Switch or MainSize, since the pointers are null until then. The two cameras differ in x, y
    // and size, so each can be seen to blend.
    brain = MainCameraBrain(blendDuration);
    from = StandingCamera("from", Vector3(0, 0, -10));
    from->orthographicSize = 5;
    to = StandingCamera("to", Vector3(10, 4, -10));
    to->orthographicSize = 7;
    to->gameObject()->SetActive(false);
    RunFrames(1);
    ASSERT_EQ(brain->liveCamera(), from);
  }
  // The section switch: the old camera's object goes inactive, the new one's becomes active.
  void Switch() {
    // Both cameras have priority 10. The old one is only inactive, not destroyed, so the brain can
    // still blend from it.
    from->gameObject()->SetActive(false);
    to->gameObject()->SetActive(true);
  }
  float MainSize() const { return brain->GetComponent<eng::Camera>()->orthographicSize; }

  eng::CameraBrain* brain = nullptr;
  eng::VirtualCamera* from = nullptr;
  eng::VirtualCamera* to = nullptr;
};

TEST_F(CameraBlendTest, SwitchEasesFromTheOldCameraToTheNewOverTheBlendDuration) {
  TwoSections(1.0f);
  Switch();
  // The first frame after a switch shows the blend at time 0. The two frames after it bring the
  // time to 0.5 s of 1 s, and two more complete it, which is why the blend ends on the fifth
  // frame.
  RunFrames(1);
  EXPECT_EQ(brain->liveCamera(), to);
  EXPECT_TRUE(brain->isBlending());
  EXPECT_EQ(PositionOf(brain), Vector3(0, 0, -10)) << "the frame of the switch still shows the old camera";
  RunFrames(2);
  EXPECT_EQ(PositionOf(brain), Vector3(5, 2, -10)) << "half the duration, half the way";
  EXPECT_FLOAT_EQ(MainSize(), 6.0f) << "the lens size blends with the pose";
  RunFrames(2);
  EXPECT_EQ(PositionOf(brain), Vector3(10, 4, -10));
  EXPECT_FLOAT_EQ(MainSize(), 7.0f);
  EXPECT_FALSE(brain->isBlending());
}

TEST_F(CameraBlendTest, EaseShapesTheBlend) {
  TwoSections(1.0f);
  brain->blendEase = eng::Ease::InQuad;
  Switch();
  RunFrames(2);
  // The second frame is at a quarter of the duration. InQuad squares that to 0.0625, so x is 0.625
  // of the 10 units; a linear blend would show 2.5.
  EXPECT_FLOAT_EQ(PositionOf(brain).x, 10.0f * 0.25f * 0.25f);
}

TEST_F(CameraBlendTest, ZeroDurationCutsAtOnce) {
  TwoSections(0.0f);
  Switch();
  RunFrames(1);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_EQ(PositionOf(brain), Vector3(10, 4, -10));
  EXPECT_FLOAT_EQ(MainSize(), 7.0f);
}

TEST_F(CameraBlendTest, DestroyedOldCameraLeavesNothingToBlendFrom) {
  TwoSections(1.0f);
  // Unlike a deactivated camera, a destroyed one has no pose to start from, so the brain cuts even
  // though the blend lasts one second.
  eng::DestroyImmediate(from->gameObject());
  to->gameObject()->SetActive(true);
  RunFrames(1);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_EQ(PositionOf(brain), Vector3(10, 4, -10));
}

TEST_F(CameraBlendTest, BlendTracksAnOldCameraThatStaysActive) {
  TwoSections(1.0f);
  // The old camera stays active here, so the new one wins by priority, 20 against 10.
  to->priority = 20;
  to->gameObject()->SetActive(true);
  RunFrames(2);
  from->transform()->SetPosition(Vector3(-10, 0, -10));  // the old camera moves on during the blend
  RunFrames(1);
  // The third frame is half way, now between (-10, 0) and (10, 4), which gives (0, 2). A start
  // pose frozen at the switch would give (5, 2).
  EXPECT_EQ(PositionOf(brain), Vector3(0, 2, -10));
}

TEST_F(CameraBlendTest, SwitchDuringABlendBlendsOnFromTheShownPose) {
  TwoSections(1.0f);
  Switch();
  RunFrames(3);  // half way: (5, 2)
  to->gameObject()->SetActive(false);
  from->gameObject()->SetActive(true);
  // The new blend starts at time 0 from the pose on screen, not from the pose of the camera being
  // left, which would jump to (10, 4).
  RunFrames(1);
  EXPECT_EQ(brain->liveCamera(), from);
  EXPECT_EQ(PositionOf(brain), Vector3(5, 2, -10)) << "no jump when the blend turns back";
  RunFrames(2);
  // The way back takes the full duration again: after two more frames it is half done, so (5, 2)
  // to (0, 0) stands at (2.5, 1).
  EXPECT_EQ(PositionOf(brain), Vector3(2.5f, 1, -10));
}

// ---------------------------------------------------------------- frame order

// Moves its own object in the after-frame updates and notes where the main camera stood at that moment.
class LateMover : public eng::Behaviour {
 public:
  // Must be set before the first frame runs, because LateUpdate reads it without a check.
  eng::Transform* mainCamera = nullptr;
  Vector3 moveTo;
  Vector3 cameraSeen;

 protected:
  void LateUpdate() override {
    transform()->SetPosition(moveTo);
    // Read after the move, so a camera that reacted to the move at once would show up here.
    cameraSeen = mainCamera->position();
  }
};

class CameraFrameOrderTest : public testsupport::HeadlessTest {};

TEST_F(CameraFrameOrderTest, PoseIsWrittenInTheCameraStageAfterLateUpdate) {
  eng::CameraBrain* brain = MainCameraBrain();
  eng::GameObject* target = PlacedObject("target", Vector3(0, 0, 0));
  LateMover* mover = target->AddComponent<LateMover>();
  mover->mainCamera = brain->transform();
  eng::VirtualCamera* camera = StandingCamera("vcam", Vector3(0, 0, -10));
  camera->follow = target->transform();
  mover->moveTo = Vector3(0, 0, 0);
  // This frame settles the camera over the origin, so the next one has a known previous pose to
  // compare with.
  RunFrames(1);
  mover->moveTo = Vector3(3, 1, 0);
  RunFrames(1);
  EXPECT_EQ(mover->cameraSeen, Vector3(0, 0, -10)) << "after-frame updates still see the previous pose";
  EXPECT_EQ(PositionOf(brain), Vector3(3, 1, -10)) << "the same frame's camera stage follows the late move";
}

}  // namespace
