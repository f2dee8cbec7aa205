// Control schemes: device requirements, binding groups, binding masks and the player-input component.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_action_asset_parse.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/player_input.h"
#include "engine/input/touchscreen.h"
#include "input_test_support.h"
#include "support/headless_fixture.h"

namespace {

using eng::InputBinding;
using eng::InputControlScheme;
using eng::InputSystem;
using Strings = std::vector<std::string>;

// Follows control schemes from the text of a binding's groups up to the component that switches
// between them. Groups decide which bindings a mask lets through, a scheme's requirements decide
// whether the connected devices can serve it, and both narrow the controls that actions resolve
// to. This helper turns those controls into paths, so that the tests can compare them in order.
// The last tests watch the player component change scheme as different devices are used.
Strings Paths(const std::vector<const eng::InputControl*>& controls) {
  Strings out;
  for (const eng::InputControl* c : controls) out.push_back(c->path());
  return out;
}

// Only the semicolon separates entries, so "Keyboard&Mouse" is one group. Membership compares
// whole entries: "Game" is not in "Gamepad", and the empty name is never a member, even when the
// text starts with a semicolon. A mask with nothing set matches the binding.
TEST(BindingGroups, SplitOnSemicolonsDroppingEmptyEntries) {
  const std::vector<std::pair<std::string, Strings>> cases = {
      {"", {}},
      {";Gamepad", {"Gamepad"}},
      {"Keyboard&Mouse", {"Keyboard&Mouse"}},
      {"Keyboard&Mouse;Gamepad;Touch;Joystick;XR", {"Keyboard&Mouse", "Gamepad", "Touch", "Joystick", "XR"}},
      {";;Touch;", {"Touch"}},
  };
  for (const auto& [groups, expected] : cases) {
    InputBinding binding;
    binding.groups = groups;
    EXPECT_EQ(binding.groupList(), expected) << groups;
  }
  InputBinding binding;
  binding.groups = ";Gamepad";
  EXPECT_TRUE(binding.InGroup("Gamepad"));
  EXPECT_FALSE(binding.InGroup(""));
  EXPECT_FALSE(binding.InGroup("Game"));
  EXPECT_TRUE(InputBinding::MaskByGroup("Gamepad").Matches(binding));
  EXPECT_FALSE(InputBinding::MaskByGroup("Touch").Matches(binding));
  EXPECT_TRUE(InputBinding().Matches(binding));
}

class ControlSchemes : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    asset = inputtest::GameAsset();  // registers with the engine's input system
  }
  // An unknown name that yields a negative index turns into a huge unsigned one, so at() throws
  // instead of reading outside the list.
  const InputControlScheme& Scheme(const std::string& name) {
    return asset->controlSchemes().at(static_cast<std::size_t>(asset->FindControlSchemeIndex(name)));
  }
  bool Matches(const std::string& name) { return Scheme(name).PickDevicesFrom(InputSystem::devices()).has_value(); }

  std::unique_ptr<eng::InputActionAsset> asset;
};

TEST_F(ControlSchemes, MatchWhenTheirDevicesAreConnected) {
  EXPECT_TRUE(Matches("Keyboard&Mouse"));
  EXPECT_FALSE(Matches("Gamepad"));
  EXPECT_FALSE(Matches("Touch"));
  EXPECT_FALSE(Matches("Joystick"));
  eng::Gamepad& pad = InputSystem::AddDevice<eng::Gamepad>();
  InputSystem::AddDevice<eng::Touchscreen>();
  InputSystem::AddDevice<eng::Joystick>();
  EXPECT_TRUE(Matches("Gamepad"));
  EXPECT_TRUE(Matches("Touch"));
  EXPECT_TRUE(Matches("Joystick"));
  EXPECT_FALSE(Matches("XR"));  // no such device on this machine
  // The pick returns the very device objects of the input system, one per requirement and in the
  // order of the requirements.
  const auto picked = Scheme("Keyboard&Mouse").PickDevicesFrom(InputSystem::devices());
  ASSERT_TRUE(picked);
  EXPECT_EQ(*picked, (std::vector<eng::InputDevice*>{&InputSystem::keyboard(), &InputSystem::mouse()}));
  EXPECT_TRUE(Scheme("Gamepad").SupportsDevice(pad));
  EXPECT_FALSE(Scheme("Keyboard&Mouse").SupportsDevice(pad));
}

// In each requirement, the first flag marks it optional and the second makes it an alternative to
// the one before. A missing pad is therefore forgiven when it is optional or when the keyboard can
// stand in for it, but not when the alternative is missing too. A scheme without requirements
// matches.
TEST_F(ControlSchemes, OptionalAndAlternativeRequirements) {
  auto scheme = [](std::vector<InputControlScheme::DeviceRequirement> devices) {
    InputControlScheme s;
    s.name = "S";
    s.devices = std::move(devices);
    return s;
  };
  const std::vector<eng::InputDevice*> keyboardAndMouse = InputSystem::devices();
  EXPECT_TRUE(scheme({}).PickDevicesFrom(keyboardAndMouse).has_value());
  EXPECT_FALSE(scheme({{"<Gamepad>"}}).PickDevicesFrom(keyboardAndMouse).has_value());
  EXPECT_TRUE(scheme({{"<Keyboard>"}, {"<Gamepad>", true}}).PickDevicesFrom(keyboardAndMouse).has_value());
  EXPECT_TRUE(scheme({{"<Gamepad>"}, {"<Keyboard>", false, true}}).PickDevicesFrom(keyboardAndMouse).has_value());
  EXPECT_FALSE(scheme({{"<Gamepad>"}, {"<Joystick>", false, true}}).PickDevicesFrom(keyboardAndMouse).has_value());
  // One device cannot serve two requirements.
  EXPECT_FALSE(scheme({{"<Keyboard>"}, {"<Keyboard>"}}).PickDevicesFrom(keyboardAndMouse).has_value());
}

// The asset is never enabled: controls can be read, and follow the mask, on idle actions too.
// Clearing the mask brings both controls back.
TEST_F(ControlSchemes, BindingMaskNarrowsWhatActionsResolveTo) {
  InputSystem::AddDevice<eng::Gamepad>();
  eng::InputAction& jump = *asset->FindAction("Jump");
  EXPECT_EQ(Paths(jump.controls()), (Strings{"/Gamepad/buttonEast", "/Keyboard/k"}));
  asset->SetBindingMask(InputBinding::MaskByGroup("Gamepad"));
  EXPECT_EQ(Paths(jump.controls()), (Strings{"/Gamepad/buttonEast"}));
  asset->SetBindingMask(InputBinding::MaskByGroup("Keyboard&Mouse"));
  EXPECT_EQ(Paths(jump.controls()), (Strings{"/Keyboard/k"}));
  asset->SetBindingMask(std::nullopt);
  EXPECT_EQ(jump.controls().size(), 2u);
}

TEST_F(ControlSchemes, MaskingAwayTheDrivingControlCancels) {
  inputtest::Recorder recorder;
  recorder.Watch(*asset->FindAction("Jump"));
  asset->Enable();
  eng::Keyboard::current().Press(eng::Key::K);
  RunFrames(1);
  // No pad is connected, so this mask leaves Jump without controls while K is still down. The
  // action is canceled once, and the later release and press of K no longer reach it.
  asset->SetBindingMask(InputBinding::MaskByGroup("Gamepad"));
  eng::Keyboard::current().Release(eng::Key::K);
  eng::Keyboard::current().Press(eng::Key::K);
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"started 1.00", "performed 1.00", "canceled 0.00"}));
}

// The second pad gets a number in its name, which keeps the two apart in paths. Restricting the
// asset to the first pad also drops the keyboard binding, because the list names every device
// allowed.
TEST_F(ControlSchemes, DeviceListNarrowsWhatActionsResolveTo) {
  eng::Gamepad& first = InputSystem::AddDevice<eng::Gamepad>();
  InputSystem::AddDevice<eng::Gamepad>();
  eng::InputAction& dash = *asset->FindAction("Dash");
  EXPECT_EQ(Paths(dash.controls()), (Strings{"/Gamepad/buttonNorth", "/Gamepad1/buttonNorth", "/Keyboard/l"}));
  asset->SetDevices(std::vector<eng::InputDevice*>{&first});
  EXPECT_EQ(Paths(dash.controls()), (Strings{"/Gamepad/buttonNorth"}));
  EXPECT_EQ(asset->devices(), std::optional(std::vector<eng::InputDevice*>{&first}));
}

TEST_F(ControlSchemes, FindBindingByMask) {
  eng::InputAction* action = nullptr;
  InputBinding mask;
  mask.path = "<keyboard>/K";
  // The path in the mask is matched without regard to case. The index counts through the whole
  // asset, not within the action or its map.
  EXPECT_EQ(asset->FindBinding(mask, &action), 19);
  EXPECT_EQ(action, asset->FindAction("Jump"));
  mask = InputBinding::MaskByGroup("Touch");
  EXPECT_EQ(asset->FindBinding(mask, &action), 24 + 24);  // Submit, the first UI binding in every group
  EXPECT_EQ(action, asset->FindAction("Submit"));
  mask = InputBinding::MaskByGroup("Switch");
  // The pointer still holds Submit from the search before, so this also shows that a miss resets
  // it to null.
  EXPECT_EQ(asset->FindBinding(mask, &action), -1);
  EXPECT_EQ(action, nullptr);
}

class PlayerInputScheme : public testsupport::HeadlessTest {
 protected:
  // The handler is added last, so the scheme chosen while the player is set up does not appear in
  // the change list.
  eng::PlayerInput& Spawn() {
    auto* player = world().CreateObject("player")->AddComponent<eng::PlayerInput>();
    player->SetActions(inputtest::GameAsset());
    player->onControlsChanged += eng::Delegate<eng::PlayerInput&>(this, [this](eng::PlayerInput& p) {
      changes.push_back(p.currentControlScheme().value_or("none"));
    });
    return *player;
  }
  Strings changes;
};

TEST_F(PlayerInputScheme, StartsWithTheFirstSchemeTheDevicesMeet) {
  eng::PlayerInput& player = Spawn();
  EXPECT_EQ(player.currentControlScheme(), "Keyboard&Mouse");
  EXPECT_EQ(changes, Strings{});
}

// Connecting devices does not switch the scheme; using them does. The list is never cleared, so
// the final check holds the full history: one entry from the pad in the first part, then one for
// each of the four devices used in the last frame, in the order of their input.
TEST_F(PlayerInputScheme, SwitchesToTheSchemeOfTheDeviceInUse) {
  eng::PlayerInput& player = Spawn();
  eng::Gamepad& pad = InputSystem::AddDevice<eng::Gamepad>();
  eng::Joystick& stick = InputSystem::AddDevice<eng::Joystick>();
  eng::Touchscreen& touch = InputSystem::AddDevice<eng::Touchscreen>();

  // A length of 0.05 lies inside the stick's dead zone and reads as zero.
  pad.SetStick(eng::GamepadStick::Left, {0.05f, 0.0f});  // drift: no switch
  RunFrames(1);
  EXPECT_EQ(changes, Strings{});
  pad.Press(eng::GamepadButton::South);
  pad.Release(eng::GamepadButton::South);  // already the pad's scheme: no second switch
  RunFrames(1);
  EXPECT_EQ(player.currentControlScheme(), "Gamepad");
  eng::Mouse::current().SetPosition({5, 5});
  stick.SetTrigger(true);
  touch.BeginTouch(1, {10, 10});
  eng::Keyboard::current().Press(eng::Key::Escape);
  RunFrames(1);
  EXPECT_EQ(changes, (Strings{"Gamepad", "Keyboard&Mouse", "Joystick", "Touch", "Keyboard&Mouse"}));
}

TEST_F(PlayerInputScheme, StopsListeningWhenDisabled) {
  eng::PlayerInput& player = Spawn();
  // The press is queued while the component is still enabled, but the frame that delivers it runs
  // after disabling. Enabling again does not catch up on it, even though the button is still held.
  InputSystem::AddDevice<eng::Gamepad>().Press(eng::GamepadButton::North);
  player.SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(changes, Strings{});
  player.SetEnabled(true);
  EXPECT_EQ(player.currentControlScheme(), "Keyboard&Mouse");
}

}  // namespace
