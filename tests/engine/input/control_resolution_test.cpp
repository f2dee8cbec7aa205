// What binding paths resolve to: controls with their paths, usages, wildcards, and nothing (without an error) for
// devices this machine lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/control_path.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/path_matching.h"
#include "engine/input/touchscreen.h"
#include "input_test_support.h"
#include "support/headless_fixture.h"

namespace {

using eng::InputSystem;
using Strings = std::vector<std::string>;

// Parses a binding path and lists the paths of the controls it matches, device by device in
// connection-list order and within a device in the order MatchControls gives. The tests compare
// such lists with the controls that the asset's actions resolve to, before and after devices
// connect. A path that does not parse fails the test but does not stop it, so the early return
// keeps the empty result from being dereferenced.
Strings Resolve(const std::string& text) {
  const auto path = eng::ControlPath::Parse(text);
  EXPECT_TRUE(path) << text;
  Strings out;
  if (!path) return out;
  for (const eng::InputDevice* device : InputSystem::devices()) {
    for (const eng::InputControl* c : eng::MatchControls(*path, *device)) out.push_back(c->path());
  }
  return out;
}

Strings Paths(const std::vector<const eng::InputControl*>& controls) {
  Strings out;
  for (const eng::InputControl* c : controls) out.push_back(c->path());
  return out;
}

class ControlResolution : public testsupport::HeadlessTest {};

// Matching ignores case, and a device may be given by layout in angle brackets or by its own name
// after a slash. A wildcard covers one level only: "left*" finds the stick but not the stick's
// directions. Results follow the device's own control order, not the alphabet. A well-formed path
// to an absent device, an unknown control or a device alone gives an empty list.
TEST_F(ControlResolution, PathsNameControls) {
  InputSystem::AddDevice<eng::Gamepad>();
  InputSystem::AddDevice<eng::Joystick>();
  const std::vector<std::pair<std::string, Strings>> cases = {
      {"<Keyboard>/w", {"/Keyboard/w"}},
      {"/Keyboard/w", {"/Keyboard/w"}},
      {"<keyboard>/UpArrow", {"/Keyboard/upArrow"}},
      {"<Gamepad>/leftStick", {"/Gamepad/leftStick"}},
      {"<Gamepad>/leftStick/up", {"/Gamepad/leftStick/up"}},
      {"<Joystick>/stick/left", {"/Joystick/stick/left"}},
      {"<Mouse>/scroll", {"/Mouse/scroll"}},
      {"*/{Submit}", {"/Keyboard/enter", "/Keyboard/numpadEnter", "/Gamepad/buttonSouth"}},
      {"*/{Cancel}", {"/Keyboard/escape", "/Gamepad/buttonEast"}},
      {"<Gamepad>/dpad/*", {"/Gamepad/dpad/up", "/Gamepad/dpad/down", "/Gamepad/dpad/left", "/Gamepad/dpad/right"}},
      {"<Gamepad>/left*", {"/Gamepad/leftShoulder", "/Gamepad/leftTrigger", "/Gamepad/leftStickPress",
                           "/Gamepad/leftStick"}},
      {"<Gamepad>/noSuchButton", {}},
      {"<Gamepad>", {}},
      {"<Pen>/tip", {}},
      {"<XRController>/devicePosition", {}},
      {"<Touchscreen>/touch*/press", {}},  // no touchscreen connected
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(Resolve(path), expected) << path;
}

TEST_F(ControlResolution, TouchSlotWildcardNamesEverySlot) {
  InputSystem::AddDevice<eng::Touchscreen>();
  const Strings presses = Resolve("<Touchscreen>/touch*/press");
  // Stops the test on a wrong count, because front and back must not be called on an empty list.
  ASSERT_EQ(presses.size(), 10u);
  EXPECT_EQ(presses.front(), "/Touchscreen/touch0/press");
  EXPECT_EQ(presses.back(), "/Touchscreen/touch9/press");
}

TEST_F(ControlResolution, ActionsOfMissingDevicesHaveNoControlsAndRaiseNoError) {
  auto asset = inputtest::GameAsset();
  asset->Enable();
  EXPECT_EQ(Paths(asset->FindAction("Point")->controls()), Strings{"/Mouse/position"});
  EXPECT_EQ(Paths(asset->FindAction("Click")->controls()), Strings{"/Mouse/leftButton"});
  EXPECT_EQ(Paths(asset->FindAction("TrackedDevicePosition")->controls()), Strings{});
  EXPECT_EQ(Paths(asset->FindAction("TrackedDeviceOrientation")->controls()), Strings{});
  EXPECT_EQ(Paths(asset->FindAction("Look")->controls()), Strings{});
  // Real input runs through the enabled asset here, to show that actions without controls do not
  // raise errors during processing either.
  eng::Keyboard::current().Press(eng::Key::W);
  eng::Mouse::current().Press(eng::MouseButton::Left);
  RunFrames(2);
  EXPECT_EQ(Errors(), Strings{});
}

// The touchscreen is added after Enable, and the action resolves its controls again without being
// enabled anew.
TEST_F(ControlResolution, EnabledActionsPickUpDevicesThatConnect) {
  auto asset = inputtest::GameAsset();
  asset->Enable();
  eng::InputAction& click = *asset->FindAction("Click");
  eng::Touchscreen& touch = InputSystem::AddDevice<eng::Touchscreen>();
  EXPECT_EQ(click.controls().size(), 11u);  // the mouse button and ten touch presses
  inputtest::Recorder recorder;
  recorder.Watch(click);
  // The touch begins and ends before any frame runs, and both changes are still reported. Click
  // passes the release on as a perform with 0.
  touch.BeginTouch(3, {1, 2});
  touch.EndTouch(3);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"performed 1.00", "performed 0.00"}));
}

TEST_F(ControlResolution, ControlsFollowBindingOrderWithoutRepeats) {
  InputSystem::AddDevice<eng::Gamepad>();
  auto asset = inputtest::GameAsset();
  // "Look" binds the right stick twice, in two groups.
  EXPECT_EQ(Paths(asset->FindAction("Look")->controls()), Strings{"/Gamepad/rightStick"});
  // The order comes from the bindings and not from the device list. Move shows the difference: its
  // stick stands before the keys, although the keyboard precedes the pad in the device list. Its
  // composite lists both keys of a direction before moving to the next.
  EXPECT_EQ(Paths(asset->FindAction("Submit")->controls()),
            (Strings{"/Keyboard/enter", "/Keyboard/numpadEnter", "/Gamepad/buttonSouth"}));
  const Strings move = Paths(asset->FindAction("Move")->controls());
  EXPECT_EQ(move, (Strings{"/Gamepad/leftStick", "/Keyboard/w", "/Keyboard/upArrow", "/Keyboard/s",
                           "/Keyboard/downArrow", "/Keyboard/a", "/Keyboard/leftArrow", "/Keyboard/d",
                           "/Keyboard/rightArrow"}));
}

// Needs no engine fixture, as parsing looks at the text alone. A wildcard stays part of the name's
// text and is not a kind of its own.
TEST(ControlPathSyntax, ReadsDeviceAndControlParts) {
  const auto path = eng::ControlPath::Parse("<Touchscreen>/touch*/{Primary}");
  ASSERT_TRUE(path);
  EXPECT_EQ(path->device.kind, eng::ControlPath::Part::Kind::Layout);
  EXPECT_EQ(path->device.text, "Touchscreen");
  ASSERT_EQ(path->controls.size(), 2u);
  EXPECT_EQ(path->controls[0].kind, eng::ControlPath::Part::Kind::Name);
  EXPECT_EQ(path->controls[0].text, "touch*");
  EXPECT_EQ(path->controls[1].kind, eng::ControlPath::Part::Kind::Usage);
  EXPECT_EQ(path->controls[1].text, "Primary");
  // Each text breaks a different rule: no device, an empty layout, an empty part, a layout in
  // control position, a usage in device position, a space, an empty usage. Every failure must also
  // leave a message.
  for (const char* bad : {"", "/", "<>/a", "<A>//b", "a/<B>", "{U}", "a b", "<A>/{}"}) {
    std::string error;
    EXPECT_FALSE(eng::ControlPath::Parse(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
