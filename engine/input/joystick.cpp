#include "engine/input/joystick.h"

#include <utility>

#include "engine/input/input_system.h"

namespace eng {

Joystick::Joystick(std::string name) : InputDevice(kLayout, std::move(name)) {
  stick_ = &AddStick(nullptr, "stick", "Stick");
  // No usage: the trigger is the player's skill button, and the UI map (always on beside the player's) would
  // submit with every press if it answered "{Submit}".
  trigger_ = &AddButton(nullptr, "trigger", "Trigger");
}

Joystick* Joystick::current() { return InputSystem::Latest<Joystick>(); }

void Joystick::SetStick(Vector2 value) { QueueWrites({{stick_, value.x, value.y}}); }

Vector2 Joystick::QueuedStick() const { return QueuedValue(*stick_).AsVector2(); }

void Joystick::SetTrigger(bool down) { QueueWrites({{trigger_, down ? 1.0f : 0.0f}}); }

}  // namespace eng
