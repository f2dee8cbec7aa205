#pragma once
// The content of an action asset as read from its JSON text, before any action is built from it.
#include <string>
#include <vector>

#include "engine/input/input_binding.h"
#include "engine/input/input_control_scheme.h"

namespace eng {

// How an action turns its controls' values into notifications (see engine/input/README.md).
enum class InputActionKind { Value, Button, PassThrough };

struct InputActionData {
  std::string name;
  InputActionKind type = InputActionKind::Value;
  std::string id;
  // "", "Button", "Axis", "Vector2", "Stick", "Dpad", "Vector3" or "Quaternion"; empty accepts any control.
  std::string expectedControlType;
  std::string processors;
  std::string interactions;
  // An action already actuated when it is enabled performs at once.
  bool initialStateCheck = false;
};

struct InputActionMapData {
  std::string name;
  std::string id;
  std::vector<InputActionData> actions;
  std::vector<InputBinding> bindings;
};

struct InputActionAssetData {
  std::string name;
  std::vector<InputActionMapData> maps;
  std::vector<InputControlScheme> controlSchemes;
};

}  // namespace eng
