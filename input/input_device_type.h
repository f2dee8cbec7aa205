#pragma once
// Device kinds as bit flags; prompts and sprite tables test them by bit. 0 means no device.
#include <cstdint>

namespace InputNs {

enum class InputDeviceType : std::int32_t {
  KeyboardMouse = 1,
  Touch = 2,
  Xbox = 4,
  PlayStation = 8,
  Switch = 16,
  Gamepad = 28,  // Xbox | PlayStation | Switch
};

constexpr InputDeviceType operator|(InputDeviceType a, InputDeviceType b) {
  return static_cast<InputDeviceType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr InputDeviceType operator&(InputDeviceType a, InputDeviceType b) {
  return static_cast<InputDeviceType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Whether the two share any bit.
constexpr bool HasAnyFlag(InputDeviceType a, InputDeviceType b) { return static_cast<std::int32_t>(a & b) != 0; }

static_assert((InputDeviceType::Xbox | InputDeviceType::PlayStation | InputDeviceType::Switch) ==
              InputDeviceType::Gamepad);

}  // namespace InputNs
