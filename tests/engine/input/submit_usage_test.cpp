// Both maps of the game's actions are enabled together, so a control that answered both a player action and
// "*/{Submit}" would act twice: the joystick's trigger is the skill button only.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "input_test_support.h"
#include "support/headless_fixture.h"

namespace {

using eng::InputSystem;
using Strings = std::vector<std::string>;

// One control to press and the exact list of actions it may perform. press looks its device up
// when it is called, because the cases are built before the test body adds the gamepad and the
// joystick.
struct PressCase {
  const char* name;
  std::function<void(bool down)> press;
  Strings performed;  // of the watched actions, on the press
};

// Lets GoogleTest show the case name in its messages instead of the raw bytes of the struct.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class SubmitUsage : public testsupport::HeadlessTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SubmitUsage, OnlyEnterKeypadEnterAndTheSouthButtonSubmit) {
  // Both devices are present in every case, so the actions are bound to the controls of all
  // devices at once, as the check for double answers needs.
  InputSystem::AddDevice<eng::Gamepad>();
  InputSystem::AddDevice<eng::Joystick>();
  auto asset = inputtest::GameAsset();
  Strings performed;
  for (const char* name : {"Skill1", "Submit"}) {
    eng::InputAction& action = *asset->FindAction(name, true);
    // name is captured by value because the loop variable is gone when the callback runs;
    // performed is shared by both actions.
    action.performed += eng::Delegate<const eng::InputAction::CallbackContext&>(
        &performed, [&performed, name](const eng::InputAction::CallbackContext&) { performed.push_back(name); });
  }
  asset->Enable();

  // Comparing the whole list catches a second action on the same control: a trigger that also
  // submitted would give two entries, not one.
  GetParam().press(true);
  RunFrames(1);
  EXPECT_EQ(performed, GetParam().performed);
  GetParam().press(false);
  RunFrames(1);
}

// Shares its name with the enum, which is why the enum is written eng::Key throughout.
void Key(eng::Key key, bool down) { eng::Keyboard::current().SetKey(key, down); }

INSTANTIATE_TEST_SUITE_P(
    Controls, SubmitUsage,
    ::testing::Values(
        PressCase{"JoystickTrigger", [](bool down) { eng::Joystick::current()->SetTrigger(down); }, {"Skill1"}},
        PressCase{"Enter", [](bool down) { Key(eng::Key::Enter, down); }, {"Submit"}},
        PressCase{"KeypadEnter", [](bool down) { Key(eng::Key::NumpadEnter, down); }, {"Submit"}},
        PressCase{"GamepadSouth",
                  [](bool down) { eng::Gamepad::current()->SetButton(eng::GamepadButton::South, down); }, {"Submit"}},
        PressCase{"KeyboardJ", [](bool down) { Key(eng::Key::J, down); }, {"Skill1"}}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

}  // namespace
