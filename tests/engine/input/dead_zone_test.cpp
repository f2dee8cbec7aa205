// Sticks read through a radial dead zone from 0.125 to 0.925, along the direction they point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "input_test_support.h"
#include "support/headless_fixture.h"

namespace {

using eng::GamepadStick;
using eng::Vector2;

// Pairs a raw stick position with the value it should read as, first for the dead zone function
// alone, then through a pad's controls and the actions bound to them. The length is rescaled as
// (length - 0.125) / 0.8 and held between 0 and 1, while the direction stays the same.
struct Deflection {
  Vector2 raw;
  Vector2 read;
};

TEST(StickDeadZone, RescalesTheLengthBetweenTheBounds) {
  const std::vector<Deflection> cases = {
      {{0.0f, 0.0f}, {0.0f, 0.0f}},
      {{0.1f, 0.0f}, {0.0f, 0.0f}},
      {{0.0f, -0.124f}, {0.0f, 0.0f}},
      {{0.125f, 0.0f}, {0.0f, 0.0f}},
      {{0.525f, 0.0f}, {0.5f, 0.0f}},
      {{0.0f, -0.925f}, {0.0f, -1.0f}},
      {{1.0f, 0.0f}, {1.0f, 0.0f}},
      {{0.3f, 0.4f}, {0.28125f, 0.375f}},  // length 0.5 reads as 0.46875, same direction
      {{0.6f, 0.8f}, {0.6f, 0.8f}},
      {{0.8f, 0.8f}, {0.70710677f, 0.70710677f}},  // beyond full deflection: clamped to length 1
  };
  for (const Deflection& c : cases) {
    const Vector2 read = eng::ApplyStickDeadZone(c.raw);
    EXPECT_NEAR(read.x, c.read.x, 1e-6f) << c.raw;
    EXPECT_NEAR(read.y, c.read.y, 1e-6f) << c.raw;
  }
}

class StickInput : public testsupport::HeadlessTest {};

// The axis and direction controls derive from the rescaled stick, not the raw one. A direction
// reads as a positive amount: down gives 0.5 where the y axis gives -0.5, and the opposite
// direction gives 0 rather than a negative number.
TEST_F(StickInput, StickAxesAndDirectionsReadTheDeadZonedValue) {
  eng::Gamepad& pad = eng::InputSystem::AddDevice<eng::Gamepad>();
  pad.SetStick(GamepadStick::Left, {0.0f, -0.525f});
  RunFrames(1);
  const eng::InputControl& stick = pad.stick(GamepadStick::Left);
  EXPECT_EQ(stick.ReadValue().AsVector2(), Vector2(0.0f, -0.5f));
  EXPECT_NEAR(pad.TryGetControl("leftStick/y")->ReadValue().x, -0.5f, 1e-6f);
  EXPECT_NEAR(pad.TryGetControl("leftStick/down")->ReadValue().x, 0.5f, 1e-6f);
  EXPECT_EQ(pad.TryGetControl("leftStick/up")->ReadValue().x, 0.0f);
}

TEST_F(StickInput, DriftInsideTheDeadZoneMovesNothing) {
  auto asset = inputtest::GameAsset();
  inputtest::Recorder recorder;
  recorder.Watch(*asset->FindAction("Move"));
  recorder.Watch(*asset->FindAction("Navigate"));
  eng::Gamepad& pad = eng::InputSystem::AddDevice<eng::Gamepad>();
  asset->Enable();
  // The dead zone works on length, not per axis: this position is 0.112 long and the next 0.120,
  // both below 0.125.
  pad.SetStick(GamepadStick::Left, {0.1f, 0.05f});
  pad.SetStick(GamepadStick::Left, {-0.08f, 0.09f});
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), std::vector<std::string>{});
  // Navigate's stick directions count once past half: right reads 0.61, down only 0.31.
  pad.SetStick(GamepadStick::Left, {0.6f, -0.3f});
  // The raw length of 0.671 rescales to 0.682, which gives (0.61, -0.31). Move passes that on as
  // it is, while Navigate turns each direction into on or off and reports (1, 0).
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"started (0.61, -0.31)", "performed (0.61, -0.31)",
                                                       "performed (1.00, 0.00)"}));
}

}  // namespace
