#pragma once
// Events the input subsystem raises on the event bus.
#include <cstdint>

namespace InputNs {

enum class InputEvent : std::int32_t {
  // Payload: the new InputDeviceType.
  OnDeviceChange = 0,
};

}  // namespace InputNs
