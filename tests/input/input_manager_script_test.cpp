// The control-scheme watcher and the device kinds' binding groups.
#include "input/input_manager_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/event/event_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/embedded_input_actions.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "input/input_event.h"
#include "input/input_util.h"
#include "support/headless_fixture.h"

namespace {

using InputNs::InputDeviceType;
using InputNs::InputManagerScript;

// Covers two lookup tables and one live component. The first test maps control-scheme names to
// device types, the second maps device types to binding group names. The last one runs a watcher
// beside a PlayerInput, switches scheme by using different devices, and records the device types
// raised as events. A raise depends on the device type changing, so a new scheme that maps to the
// same type stays silent.
TEST(InputManagerScriptSchemes, EachSchemeStandsForADeviceType) {
  // Joystick, XR and no scheme at all share the Xbox result, so a missing name needs no separate
  // handling by callers.
  const std::vector<std::pair<std::optional<std::string>, InputDeviceType>> cases = {
      {"Keyboard&Mouse", InputDeviceType::KeyboardMouse},
      {"Touch", InputDeviceType::Touch},
      {"Gamepad", InputDeviceType::KeyboardMouse},
      {"Joystick", InputDeviceType::Xbox},
      {"XR", InputDeviceType::Xbox},
      {std::nullopt, InputDeviceType::Xbox},
  };
  for (const auto& [scheme, expected] : cases) {
    EXPECT_EQ(InputManagerScript::DeviceTypeOfScheme(scheme), expected) << scheme.value_or("(none)");
  }
}

TEST(InputUtilGroup, NamesTheBindingGroupOfASingleDeviceKind) {
  // Types are given as bit values. 28 is 4 + 8 + 16 and has a group of its own, while the other
  // combinations, 3 as 1 + 2 and 12 as 4 + 8, have none, and neither does 0.
  const std::vector<std::pair<int, std::optional<std::string>>> cases = {
      {1, "Keyboard&Mouse"}, {2, "Touch"},         {4, "Xbox"}, {8, "PlayStation"},
      {16, "Switch"},        {28, "Gamepad"},      {0, std::nullopt}, {3, std::nullopt},
      {12, std::nullopt},
  };
  for (const auto& [type, expected] : cases) {
    EXPECT_EQ(InputNs::InputUtil::Group(static_cast<InputDeviceType>(type)), expected) << type;
  }
}

class InputManagerScriptTest : public testsupport::HeadlessTest {};

TEST_F(InputManagerScriptTest, RaisesOnStartAndWhenTheSchemeChangesTheDeviceType) {
  eng::GameObject* object = eng::GameObject::Create("player");
  auto* playerInput = object->AddComponent<eng::PlayerInput>();
  playerInput->SetActions(std::shared_ptr<const eng::InputActionAsset>(
      eng::InputActionAsset::FromJson(eng::EmbeddedInputActionsJson())));
  auto* script = eng::GameObject::Create("watcher")->AddComponent<InputManagerScript>();
  script->playerInput = playerInput;
  std::vector<InputDeviceType> changes;
  // The last argument filters by sender, so events raised by anything but this watcher are not
  // counted.
  EventManageNs::EventManager::AddListener<InputNs::InputEvent, InputDeviceType>(
      this, InputNs::InputEvent::OnDeviceChange, [&changes](InputDeviceType type) { changes.push_back(type); }, 0,
      script);
  // No frame has run yet, so the watcher has not started and its type is still empty.
  EXPECT_EQ(script->DeviceType(), InputDeviceType{});

  RunFrames(1);
  // The start raises once although no device has been touched.
  EXPECT_EQ(changes, (std::vector<InputDeviceType>{InputDeviceType::KeyboardMouse}));

  eng::Gamepad& pad = eng::InputSystem::AddDevice<eng::Gamepad>();
  pad.Press(eng::GamepadButton::South);
  RunFrames(1);
  EXPECT_EQ(playerInput->currentControlScheme(), "Gamepad");
  EXPECT_EQ(changes.size(), 1u) << "Gamepad stands for keyboard and mouse too";

  // Joystick maps to Xbox, which differs from the current KeyboardMouse, so this scheme change
  // does raise.
  eng::InputSystem::AddDevice<eng::Joystick>().SetTrigger(true);
  RunFrames(1);
  EXPECT_EQ(playerInput->currentControlScheme(), "Joystick");
  EXPECT_EQ(changes, (std::vector<InputDeviceType>{InputDeviceType::KeyboardMouse, InputDeviceType::Xbox}));
  EXPECT_EQ(script->DeviceType(), InputDeviceType::Xbox);

  // Without a sender filter, so a call reaching the destroyed watcher would show.
  std::vector<InputDeviceType> late;
  EventManageNs::EventManager::AddListener<InputNs::InputEvent, InputDeviceType>(
      this, InputNs::InputEvent::OnDeviceChange, [&late](InputDeviceType type) { late.push_back(type); });
  eng::DestroyImmediate(script->gameObject());
  // The key press moves the scheme from Joystick back to Keyboard&Mouse, a change from Xbox to
  // KeyboardMouse that a watcher still hooked up would have raised. The PlayerInput sits on
  // another object and keeps working.
  eng::Keyboard::current().Press(eng::Key::K);
  RunFrames(1);
  EXPECT_EQ(playerInput->currentControlScheme(), "Keyboard&Mouse");
  EXPECT_TRUE(late.empty()) << "a destroyed watcher is no longer called";
}

}  // namespace
