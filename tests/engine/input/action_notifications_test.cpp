// The notification sequences of the three action kinds, the initial state check and disabling.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/touchscreen.h"
#include "input_test_support.h"
#include "support/headless_fixture.h"

namespace {

using eng::GamepadButton;
using eng::GamepadStick;
using eng::InputAction;
using eng::Key;
using eng::Keyboard;
using eng::Vector2;
using Strings = std::vector<std::string>;

// Feeds queued device input to the shared game asset, lets frames process it, and compares the
// text the recorder kept with the expected order of notifications. Watch hooks an action to the
// one recorder, so a test that watches several actions gets a single list in the order things
// happened. Input only sets changes waiting: they reach the actions when RunFrames runs, while
// Enable and Disable can notify at once. Take hands over what was recorded and starts a new list,
// so each check covers just the steps since the last one.
class ActionNotifications : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    asset = inputtest::GameAsset();
  }
  // The asset goes before the base fixture shuts down. Left to the member's own destructor, it
  // would be destroyed only after TearDown had returned.
  void TearDown() override {
    asset.reset();
    HeadlessTest::TearDown();
  }

  InputAction& Watch(const char* name) {
    InputAction& action = *asset->FindAction(name, true);
    recorder.Watch(action);
    return action;
  }

  std::unique_ptr<eng::InputActionAsset> asset;
  inputtest::Recorder recorder;
};

TEST_F(ActionNotifications, ButtonPerformsOncePerPressAndCancelsOnRelease) {
  InputAction& jump = Watch("Jump");
  asset->Enable();
  Keyboard& keyboard = Keyboard::current();

  keyboard.Press(Key::K);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"started 1.00", "performed 1.00"}));
  EXPECT_EQ(jump.phase(), eng::InputActionPhase::Performed);
  // Holding the key over further frames adds nothing, because a button performs on the press and
  // not per frame.
  RunFrames(3);
  EXPECT_EQ(recorder.Take(), Strings{});
  keyboard.Release(Key::K);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"canceled 0.00"}));
  // Three changes within one frame are played out one by one. If only the final state counted, the
  // release in the middle would be lost and the second press would go unreported.
  keyboard.Press(Key::K);
  keyboard.Release(Key::K);
  keyboard.Press(Key::K);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"started 1.00", "performed 1.00", "canceled 0.00", "started 1.00",
                                      "performed 1.00"}));
}

// Jump is bound to both K and the pad's east button. The second press finds the action already
// performed, and letting go of K leaves East holding it, so the first frame reports a single
// press. The cancel comes when no bound control is held any more.
TEST_F(ActionNotifications, ButtonHeldOnTwoControlsCancelsWhenTheLastLetsGo) {
  Watch("Jump");
  eng::Gamepad& pad = eng::InputSystem::AddDevice<eng::Gamepad>();
  asset->Enable();
  Keyboard::current().Press(Key::K);
  pad.Press(GamepadButton::East);
  Keyboard::current().Release(Key::K);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"started 1.00", "performed 1.00"}));
  pad.Release(GamepadButton::East);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"canceled 0.00"}));
}

TEST_F(ActionNotifications, AnalogButtonPressesPastHalfAndReleasesBelowThreeEighths) {
  Watch("Skill2");
  eng::Gamepad& pad = eng::InputSystem::AddDevice<eng::Gamepad>();
  asset->Enable();
  // The steps run in order on one trigger, and each starts from the state the previous one left. A
  // press needs 0.5 or more and a release needs less than 0.375. So 0.4 keeps the press alive,
  // 0.37 ends it, and 0.49 is then too little to start a new one. The cancel carries the trigger's
  // actual value, 0.37, not zero.
  const std::vector<std::pair<float, Strings>> steps = {
      {0.3f, {}},
      {0.5f, {"started 0.50", "performed 0.50"}},
      {0.9f, {}},
      {0.4f, {}},  // still above the release point
      {0.37f, {"canceled 0.37"}},
      {0.49f, {}},
      {0.6f, {"started 0.60", "performed 0.60"}},
  };
  for (const auto& [trigger, expected] : steps) {
    pad.SetLeftTrigger(trigger);
    RunFrames(1);
    EXPECT_EQ(recorder.Take(), expected) << "trigger at " << trigger;
  }
}

TEST_F(ActionNotifications, ValuePerformsOnEveryChangeAndCancelsAtZero) {
  InputAction& move = Watch("Move");
  asset->Enable();
  Keyboard& keyboard = Keyboard::current();
  // Four changes in one frame walk the composite through (0, 1), the diagonal, (1, 0) and zero.
  // The diagonal is scaled to length 1, so each axis reads 1/√2, about 0.71. Only the first change
  // away from zero also reports a start, and the return to zero reports a cancel in place of a
  // perform.
  keyboard.Press(Key::W);
  keyboard.Press(Key::D);
  keyboard.Release(Key::W);
  keyboard.Release(Key::D);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"started (0.00, 1.00)", "performed (0.00, 1.00)", "performed (0.71, 0.71)",
                                      "performed (1.00, 0.00)", "canceled (0.00, 0.00)"}));
  EXPECT_EQ(move.phase(), eng::InputActionPhase::Waiting);
  EXPECT_EQ(move.ReadValue<Vector2>(), Vector2::zero());
}

TEST_F(ActionNotifications, ValueFollowsTheMostActuatedControl) {
  InputAction& move = Watch("Move");
  eng::Gamepad& pad = eng::InputSystem::AddDevice<eng::Gamepad>();
  asset->Enable();
  pad.SetStick(GamepadStick::Left, {0.525f, 0});  // 0.5 after the dead zone
  RunFrames(1);
  Keyboard::current().Press(Key::W);  // full deflection beats half
  RunFrames(1);
  EXPECT_EQ(move.activeControl()->path(), "/Keyboard/w");
  // The stick now reads (0.725 - 0.125) / 0.8 = 0.75, still short of the key's 1, so nothing is
  // reported in this frame.
  pad.SetStick(GamepadStick::Left, {0.725f, 0});  // a weaker input changing does not take over
  RunFrames(1);
  // With the key gone, the action falls back to the stick at its current 0.75. It never passes
  // through zero on the way, so the handover is one more perform with no cancel or new start.
  Keyboard::current().Release(Key::W);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"started (0.50, 0.00)", "performed (0.50, 0.00)", "performed (0.00, 1.00)",
                                      "performed (0.75, 0.00)"}));
  EXPECT_EQ(move.activeControl()->path(), "/Gamepad/leftStick");
}

TEST_F(ActionNotifications, PassThroughPerformsOnEveryChangeWithoutStartOrCancel) {
  Watch("Navigate");
  Watch("Click");
  asset->Enable();
  Keyboard& keyboard = Keyboard::current();
  keyboard.Press(Key::W);
  keyboard.Press(Key::UpArrow);  // the composite's value stays, so nothing happens
  keyboard.Press(Key::D);
  // The up arrow still holds the same direction, so this release changes nothing either. The value
  // moves to (1, 0) only when the arrow is let go as well.
  keyboard.Release(Key::W);
  keyboard.Release(Key::UpArrow);
  keyboard.Release(Key::D);
  eng::Mouse::current().Press(eng::MouseButton::Left);
  eng::Mouse::current().Release(eng::MouseButton::Left);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"performed (0.00, 1.00)", "performed (0.71, 0.71)", "performed (1.00, 0.00)",
                                      "performed (0.00, 0.00)", "performed 1.00", "performed 0.00"}));
}

// A pass-through action does not pick the strongest control. The touch position is the longer
// vector, yet the mouse move after it is still reported with the mouse's own value, and ReadValue
// gives whichever input came last.
TEST_F(ActionNotifications, PassThroughReportsEachInputWithItsOwnValue) {
  InputAction& point = Watch("Point");
  eng::Touchscreen& touch = eng::InputSystem::AddDevice<eng::Touchscreen>();
  asset->Enable();
  eng::Mouse::current().SetPosition({10, 20});
  touch.BeginTouch(7, {300, 400});
  eng::Mouse::current().SetPosition({11, 20});
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"performed (10.00, 20.00)", "performed (300.00, 400.00)",
                                      "performed (11.00, 20.00)"}));
  EXPECT_EQ(point.ReadValue<Vector2>(), Vector2(11, 20));
}

TEST_F(ActionNotifications, InitialStateCheckPerformsAtOnceWhenAlreadyActuated) {
  Watch("Move");
  Keyboard::current().Press(Key::W);
  // This frame applies the key press to the keyboard before the action is enabled. No frame runs
  // after Enable, so the notifications checked below must come from the Enable call itself.
  RunFrames(1);
  asset->Enable();
  EXPECT_EQ(recorder.Take(), (Strings{"started (0.00, 1.00)", "performed (0.00, 1.00)"}));
}

// Both actions are watched, but the mouse button is up, so only the moved pointer performs. Being
// pass-through, it does so without a start.
TEST_F(ActionNotifications, InitialStateCheckOfPassThroughPerformsOnlyWhenActuated) {
  Watch("Point");
  Watch("Click");
  eng::Mouse::current().SetPosition({5, 6});
  RunFrames(1);
  asset->Enable();
  EXPECT_EQ(recorder.Take(), (Strings{"performed (5.00, 6.00)"}));
}

// Navigate is a pass-through action like Point, yet enabling it reports nothing, so the action
// type alone does not decide whether the initial state is checked. Until one of its controls
// changes, it reads zero even though W is down.
TEST_F(ActionNotifications, WithoutInitialStateCheckAHeldControlWaitsForAChange) {
  InputAction& jump = Watch("Jump");
  InputAction& navigate = Watch("Navigate");
  Keyboard::current().Press(Key::K);
  Keyboard::current().Press(Key::W);
  RunFrames(1);
  asset->Enable();
  EXPECT_EQ(recorder.Take(), Strings{});
  EXPECT_EQ(navigate.ReadValue<Vector2>(), Vector2::zero());
  Keyboard::current().Release(Key::K);  // never performed, so nothing to cancel
  // The change of D makes the composite read all its keys, including W, which was held all along.
  // The result is therefore the diagonal and not (1, 0).
  Keyboard::current().Press(Key::D);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"performed (0.71, 0.71)"}));
  Keyboard::current().Press(Key::K);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"started 1.00", "performed 1.00"}));
  EXPECT_TRUE(jump.enabled());
}

TEST_F(ActionNotifications, DisablingCancelsActionsInProgressOnly) {
  Watch("Move");
  Watch("Jump");
  Watch("Navigate");
  asset->Enable();
  Keyboard::current().Press(Key::W);
  RunFrames(1);
  // Throws away the start and perform notifications, so the next check sees only what Disable
  // causes.
  recorder.Take();
  asset->Disable();
  // Move and Navigate are in progress; Jump is not.
  EXPECT_EQ(recorder.Take(), (Strings{"canceled (0.00, 0.00)", "canceled (0.00, 0.00)"}));
  EXPECT_EQ(asset->FindAction("Move")->ReadValue<Vector2>(), Vector2::zero());
  // The key is let go after disabling, which must not produce a second cancel.
  Keyboard::current().Release(Key::W);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), Strings{});
}

// The asset is never enabled here, so the shape check works on idle actions. It also holds for
// TrackedDevicePosition, which has no device to resolve to, so the expected shape does not depend
// on a connected control.
TEST_F(ActionNotifications, ReadingTheWrongShapeIsANamedError) {
  InputAction& move = *asset->FindAction("Move");
  EXPECT_THROW(move.ReadValue<float>(), std::invalid_argument);
  EXPECT_FLOAT_EQ(asset->FindAction("Jump")->ReadValue<float>(), 0.0f);
  EXPECT_THROW(asset->FindAction("TrackedDevicePosition")->ReadValue<Vector2>(), std::invalid_argument);
}

TEST_F(ActionNotifications, AThrowingHandlerLeavesOtherActionsUpdatedAndReachesTheStage) {
  InputAction& move = *asset->FindAction("Move");
  Watch("Navigate");
  move.performed += eng::Delegate<const InputAction::CallbackContext&>(
      this, [](const InputAction::CallbackContext&) { throw std::runtime_error("move handler failed"); });
  asset->Enable();
  Keyboard::current().Press(Key::W);
  Keyboard::current().Press(Key::D);
  RunFrames(1);
  // Two key presses change Move, but the error list holds the message once. Navigate still gets
  // both changes, and Move's own value still reaches the diagonal.
  EXPECT_EQ(Errors(), Strings{"move handler failed"});
  EXPECT_EQ(recorder.Take(), (Strings{"performed (0.00, 1.00)", "performed (0.71, 0.71)"}));
  EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0.70710677f, 0.70710677f));
}

// The first press destroys the asset from inside its own notification, with the second press still
// queued and another frame to come. The move reference dangles from then on, so the checks use
// only the asset pointer and the error list.
TEST_F(ActionNotifications, AHandlerMayDestroyTheAsset) {
  InputAction& move = *asset->FindAction("Move");
  move.performed += eng::Delegate<const InputAction::CallbackContext&>(
      this, [this](const InputAction::CallbackContext&) { asset.reset(); });
  asset->Enable();
  Keyboard::current().Press(Key::W);
  Keyboard::current().Press(Key::D);
  RunFrames(2);
  EXPECT_EQ(asset, nullptr);
  EXPECT_EQ(Errors(), Strings{});
}

}  // namespace
