#pragma once
// A touchscreen with ten finger slots, "touch0" to "touch9", each with "press" and "position" (screen pixels, origin
// bottom-left). A finger takes the lowest free slot when it lands and keeps it until it lifts.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/input/input_device.h"

namespace eng {

class Touchscreen : public InputDevice {
 public:
  static constexpr const char* kLayout = "Touchscreen";
  static constexpr int kSlotCount = 10;

  explicit Touchscreen(std::string name = kLayout);

  // The most recently connected touchscreen; null when there is none.
  static Touchscreen* current();

  const InputControl& touch(int slot) const { return *slots_.at(static_cast<std::size_t>(slot)); }

  // Queued, as every device change. Return the slot the finger uses, or -1: no slot free, or an unknown finger.
  int BeginTouch(std::int64_t finger, Vector2 position);
  int MoveTouch(std::int64_t finger, Vector2 position);
  // The slot keeps the last position (or the one given), so a release reports where the finger lifted.
  int EndTouch(std::int64_t finger, std::optional<Vector2> position = std::nullopt);

 private:
  void Write(int slot, bool pressed, Vector2 position);

  std::array<InputControl*, kSlotCount> slots_{};
  std::map<std::int64_t, int> fingers_;  // finger id -> slot, for fingers that are down
};

}  // namespace eng
