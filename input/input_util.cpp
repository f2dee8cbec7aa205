/*
 * Turns a device kind into its binding group name by exact match, without taking combined bits
 * apart.
 */
#include "input/input_util.h"

#include "input/control_scheme.h"

namespace InputNs {

std::optional<std::string> InputUtil::Group(InputDeviceType type) {
  switch (type) {
    case InputDeviceType::KeyboardMouse:
      return std::string(ControlScheme::KeyboardMouse);
    case InputDeviceType::Touch:
      return "Touch";
    case InputDeviceType::Xbox:
      return "Xbox";
    case InputDeviceType::PlayStation:
      return "PlayStation";
    case InputDeviceType::Switch:
      return "Switch";
    case InputDeviceType::Gamepad:
      return "Gamepad";
  }
  // Reached by 0 and by mixed bits such as Touch with Xbox.
  return std::nullopt;
}

}  // namespace InputNs
