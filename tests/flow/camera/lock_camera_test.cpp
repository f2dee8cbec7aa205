/*
 * Drives a camera lock through the camera pipeline and checks which coordinates stay where the
 * camera object stood when the lock was enabled. The table test runs whole frames, so the pinned
 * position is read both from the virtual camera's state and from the brain's own transform. The
 * other test switches the object off and on and then calls the pipeline stages by hand. In both,
 * the object is inactive while the lock's first position is set, because the lock records it on
 * enabling.
 */
#include "flow/camera/lock_camera.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"

namespace {

using CameraNs::LockCamera;
using eng::Vector3;

// The camera object stands at (1, 2, -20) when the lock is enabled; the body stage then follows a target at
// (5, 7, 0) with the offset (0, 0, -10), so an unpinned axis reads (5, 7, -10).
struct LockCase {
  std::string name;
  // The bits add up: 1 pins x, 2 pins y and 4 pins z, so 5 pins x and z and leaves y to the follow
  // target.
  std::int32_t flags;
  Vector3 expected;
};

class LockCameraTable : public testsupport::HeadlessTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockCameraTable, PinsTheFlaggedAxesAfterTheBodyStage) {
  eng::GameObject* main = eng::GameObject::Create("Main Camera");
  main->AddComponent<eng::Camera>()->isMain = true;
  eng::CameraBrain* brain = main->AddComponent<eng::CameraBrain>();
  // With no blend time the brain takes the camera's position at once, so one frame is enough to
  // compare the two.
  brain->blendDuration = 0.0f;
  eng::GameObject* target = eng::GameObject::Create("target");
  target->transform()->SetPosition(Vector3(5, 7, 0));

  eng::GameObject* object = eng::GameObject::Create("vcam");
  // Activated only after the position, follow target and flags are set; an earlier activation
  // would record the wrong place for the wrong axes.
  object->SetActive(false);
  object->transform()->SetPosition(Vector3(1, 2, -20));
  auto* camera = object->AddComponent<eng::VirtualCamera>();
  camera->follow = target->transform();
  auto* lock = object->AddComponent<LockCamera>();
  lock->m_LockType = GetParam().flags;
  object->SetActive(true);

  RunFrames(1);
  EXPECT_EQ(camera->state().rawPosition, GetParam().expected);
  EXPECT_EQ(brain->transform()->position(), GetParam().expected);
  // The second target position tells a pinned axis from a free one: x goes on to 9 or stays at 1,
  // y goes to 11 or stays at 2. The target's z does not move, so z reads -10 or -20 as before.
  target->transform()->SetPosition(Vector3(9, 11, 0));
  RunFrames(1);
  const Vector3 moved = camera->state().rawPosition;
  const auto pinned = [&](std::int32_t axis) { return (GetParam().flags & axis) != 0; };
  EXPECT_FLOAT_EQ(moved.x, pinned(1) ? 1.0f : 9.0f);
  EXPECT_FLOAT_EQ(moved.y, pinned(2) ? 2.0f : 11.0f);
  EXPECT_FLOAT_EQ(moved.z, pinned(4) ? -20.0f : -10.0f);
}

INSTANTIATE_TEST_SUITE_P(Flags, LockCameraTable,
                         ::testing::Values(LockCase{"DefaultYKeepsTheHeight", 2, Vector3(5, 2, -10)},
                                           LockCase{"XAndZ", 5, Vector3(1, 7, -20)},
                                           LockCase{"NoFlagChangesNothing", 0, Vector3(5, 7, -10)},
                                           LockCase{"AllAxes", 7, Vector3(1, 2, -20)}),
                         testsupport::CaseName());

// The lock records anew at each enabling, only for the axes flagged then; the other stages are left alone.
class LockCameraTest : public testsupport::HeadlessTest {};

TEST_F(LockCameraTest, RecordsFlaggedAxesAtEachEnablingAndTouchesOnlyTheBodyStage) {
  eng::GameObject* object = eng::GameObject::Create("vcam");
  object->SetActive(false);
  object->transform()->SetPosition(Vector3(1, 2, 3));
  auto* lock = object->AddComponent<LockCamera>();
  EXPECT_EQ(lock->m_LockType, 2) << "Y by default";
  object->SetActive(true);
  EXPECT_EQ(lock->m_lockPos, Vector3(0, 2, 0));

  object->SetActive(false);
  object->transform()->SetPosition(Vector3(4, 5, 6));
  lock->m_LockType = 1;
  object->SetActive(true);
  EXPECT_EQ(lock->m_lockPos, Vector3(4, 2, 0)) << "y keeps what was recorded before";

  // No frame runs from here on: the stages are called directly with a hand-made state, so each
  // one's effect can be seen alone.
  eng::VirtualCamera& camera = *object->AddComponent<eng::VirtualCamera>();
  eng::CameraState state;
  state.rawPosition = Vector3(9, 9, 9);
  for (eng::CameraStage stage : {eng::CameraStage::Aim, eng::CameraStage::Noise, eng::CameraStage::Finalize}) {
    lock->PostPipelineStage(camera, stage, state, 0.02f);
  }
  EXPECT_EQ(state.rawPosition, Vector3(9, 9, 9));
  // Only x is flagged now, so 9 becomes the recorded 4. The old record of 2 for y is still held
  // but not applied, and y stays 9.
  lock->PostPipelineStage(camera, eng::CameraStage::Body, state, 0.02f);
  EXPECT_EQ(state.rawPosition, Vector3(4, 9, 9));
}

}  // namespace
