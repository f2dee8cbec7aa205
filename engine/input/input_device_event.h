#pragma once
// A raw device event as the input system queues it: a type code and, for state events, the device's full state.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A four-character event type code, e.g. "STAT".
struct FourCC {
  std::uint32_t code = 0;

  constexpr FourCC() = default;
  constexpr explicit FourCC(const char (&text)[5])
      : code(static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24 |
             static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16 |
             static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8 |
             static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]))) {}

  std::string ToString() const {
    return {static_cast<char>(code >> 24), static_cast<char>(code >> 16 & 0xff), static_cast<char>(code >> 8 & 0xff),
            static_cast<char>(code & 0xff)};
  }
  friend constexpr bool operator==(FourCC, FourCC) = default;
};

// A full state of one device.
inline constexpr FourCC kStateEventType("STAT");

struct InputDeviceEvent {
  FourCC type;
  int deviceId = 0;
  std::vector<float> state;
};

}  // namespace eng
