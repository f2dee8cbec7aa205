#pragma once
// Device kinds in the terms of the action asset.
#include <optional>
#include <string>

#include "input/input_device_type.h"

namespace InputNs {

struct InputUtil {
  // The binding group of a single device kind ("Keyboard&Mouse", "Touch", "Xbox", ...; "Gamepad" for the three
  // pad bits together); none for 0 or any other combination.
  static std::optional<std::string> Group(InputDeviceType type);
};

}  // namespace InputNs
