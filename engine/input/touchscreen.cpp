/*
 * Turns finger events into queued writes on a fixed set of touch controls. BeginTouch claims a
 * slot in fingers_, MoveTouch looks it up and EndTouch frees it, and each of them reports its
 * state through Write.
 */
#include "engine/input/touchscreen.h"

#include <utility>

#include "engine/input/input_system.h"

namespace eng {

Touchscreen::Touchscreen(std::string name) : InputDevice(kLayout, std::move(name)) {
  for (int i = 0; i < kSlotCount; ++i) {
    slots_[static_cast<std::size_t>(i)] = &AddTouch(nullptr, "touch" + std::to_string(i), "Touch " + std::to_string(i));
  }
}

Touchscreen* Touchscreen::current() { return InputSystem::Latest<Touchscreen>(); }

void Touchscreen::Write(int slot, bool pressed, Vector2 p) {
  // Children are taken by index: 0 is the press and 1 the position, whose own children 0 and 1 are
  // x and y. A different child order would send values to the wrong controls.
  const InputControl& t = touch(slot);
  const InputControl& position = *t.children()[1];
  QueueWrites({{t.children()[0], pressed ? 1.0f : 0.0f}, {position.children()[0], p.x}, {position.children()[1], p.y}});
}

int Touchscreen::BeginTouch(std::int64_t finger, Vector2 position) {
  if (fingers_.count(finger)) return MoveTouch(finger, position);
  // With fingers on slots 0 and 2, the next finger gets slot 1.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    bool used = false;
    for (const auto& [id, taken] : fingers_) used = used || taken == slot;
    if (used) continue;
    fingers_[finger] = slot;
    Write(slot, true, position);
    return slot;
  }
  return -1;
}

int Touchscreen::MoveTouch(std::int64_t finger, Vector2 position) {
  const auto it = fingers_.find(finger);
  if (it == fingers_.end()) return -1;
  Write(it->second, true, position);
  return it->second;
}

int Touchscreen::EndTouch(std::int64_t finger, std::optional<Vector2> position) {
  const auto it = fingers_.find(finger);
  if (it == fingers_.end()) return -1;
  const int slot = it->second;
  fingers_.erase(it);
  Write(slot, false, position ? *position : QueuedValue(touch(slot)).AsVector2());
  return slot;
}

}  // namespace eng
