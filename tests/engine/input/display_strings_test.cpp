// Binding display strings per binding group, as button prompts show them.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/display_names.h"
#include "engine/input/input_system.h"
#include "input_test_support.h"
#include "support/headless_fixture.h"

namespace {

// One expected button prompt: the action, the binding group to show and the resulting text. The
// texts are built from the bindings and the known layouts, so no pad or touchscreen has to be
// connected.
struct Prompt {
  const char* action;
  const char* group;
  const char* text;
};

class DisplayStrings : public testsupport::HeadlessTest {};

// Separate bindings are joined with a bar, and the parts of a composite with a slash. An empty
// group name filters nothing and shows every binding, while a group that no binding of the action
// belongs to gives an empty text. A binding to a usage shows the usage's name, as with Submit.
TEST_F(DisplayStrings, ShowTheBindingsOfTheGroup) {
  const auto asset = inputtest::GameAsset();
  const Prompt prompts[] = {
      {"Jump", "Keyboard&Mouse", "K"},
      {"Jump", "Gamepad", "Button East"},  // shown from the layout even with no pad connected
      {"Jump", "Xbox", ""},                // no binding names the pad families
      {"Jump", "", "Button East | K"},
      {"Move", "Keyboard&Mouse", "W/Up Arrow/S/Down Arrow/A/Left Arrow/D/Right Arrow"},
      {"Move", "Gamepad", "Left Stick"},
      {"Move", "Joystick", "Stick"},
      {"Move", "Touch", ""},
      {"Look", "Joystick", "Right Stick"},
      {"Skill2", "Gamepad", "Left Trigger"},
      {"Navigate", "Gamepad",
       "Left Stick Up/Right Stick Up/Left Stick Down/Right Stick Down/Left Stick Left/Right Stick Left/"
       "Left Stick Right/Right Stick Right | D-Pad"},
      {"Submit", "Gamepad", "Submit"},
      {"Cancel", "Touch", "Cancel"},
      {"Click", "Keyboard&Mouse", "Left Button | tip"},  // an unknown layout shows its control as written
      {"Click", "Touch", "Press"},
      {"Point", "Touch", "Position"},
      {"ScrollWheel", "Keyboard&Mouse", "Scroll"},
      {"TrackedDevicePosition", "XR", "devicePosition"},
  };
  for (const Prompt& p : prompts) {
    // Every prompt is checked on this same line, so the message has to name the action and the
    // group.
    EXPECT_EQ(asset->FindAction(p.action, true)->GetBindingDisplayString(p.group), p.text)
        << p.action << " in \"" << p.group << "\"";
  }
}

// Lookup ignores case and accepts a numbered device name such as Gamepad1. The last three show the
// fallbacks: an unknown control keeps its written name, a device alone gives the layout's name,
// and text that is not a path comes back unchanged.
TEST_F(DisplayStrings, PathsShowTheirControlsDisplayName) {
  EXPECT_EQ(eng::BindingPathDisplayName("<Keyboard>/numpadEnter"), "Numpad Enter");
  EXPECT_EQ(eng::BindingPathDisplayName("<keyboard>/LEFTARROW"), "Left Arrow");
  EXPECT_EQ(eng::BindingPathDisplayName("/Gamepad1/buttonSouth"), "Button South");
  EXPECT_EQ(eng::BindingPathDisplayName("<Gamepad>/dpad/up"), "D-Pad Up");
  EXPECT_EQ(eng::BindingPathDisplayName("<Gamepad>/noSuchButton"), "noSuchButton");
  EXPECT_EQ(eng::BindingPathDisplayName("<Gamepad>"), "Gamepad");
  EXPECT_EQ(eng::BindingPathDisplayName("not a path"), "not a path");
}

}  // namespace
