/*
 * Builds the mouse's controls and turns position, button and wheel changes into queued writes.
 * Wheel movement adds up on the queued value until AfterUpdate queues the zeros that end it.
 */
#include "engine/input/mouse.h"

#include <utility>

#include "engine/input/input_system.h"

namespace eng {

Mouse::Mouse(std::string name) : InputDevice(kLayout, std::move(name)) {
  position_ = &AddVector2(nullptr, "position", "Position");
  scroll_ = &AddVector2(nullptr, "scroll", "Scroll");
  left_ = &AddButton(nullptr, "leftButton", "Left Button");
  right_ = &AddButton(nullptr, "rightButton", "Right Button");
  middle_ = &AddButton(nullptr, "middleButton", "Middle Button");
}

Mouse& Mouse::current() { return InputSystem::mouse(); }

const InputControl& Mouse::button(MouseButton button) const {
  switch (button) {
    case MouseButton::Right: return *right_;
    case MouseButton::Middle: return *middle_;
    // Left leaves the switch for the final return, which also serves a value outside the enum.
    case MouseButton::Left: break;
  }
  return *left_;
}

void Mouse::SetPosition(Vector2 p) {
  QueueWrites({{position_->children()[0], p.x}, {position_->children()[1], p.y}});
}

void Mouse::SetButton(MouseButton b, bool down) { QueueWrites({{&button(b), down ? 1.0f : 0.0f}}); }

void Mouse::Scroll(Vector2 delta) {
  // Adding to the queued value lets several wheel events before one update sum up: 1, then 2,
  // queues 3.
  const Vector2 total = QueuedValue(*scroll_).AsVector2() + delta;
  QueueWrites({{scroll_->children()[0], total.x}, {scroll_->children()[1], total.y}});
}

void Mouse::AfterUpdate() {
  // No write is queued when the wheel is already at rest.
  if (!QueuedValue(*scroll_).isZero()) QueueWrites({{scroll_->children()[0], 0.0f}, {scroll_->children()[1], 0.0f}});
}

}  // namespace eng
