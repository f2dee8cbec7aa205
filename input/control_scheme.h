#pragma once
// Names of the action asset's control schemes that the game tests for.
#include <string_view>

namespace InputNs {

struct ControlScheme {
  static constexpr std::string_view KeyboardMouse = "Keyboard&Mouse";
  static constexpr std::string_view Gamepad = "Gamepad";
  static constexpr std::string_view Touch = "Touch";
};

}  // namespace InputNs
