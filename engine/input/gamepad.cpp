/*
 * Builds a fixed set of controls in the constructor and keeps pointers to them, so that a button
 * or stick can be found by its enum value. The setters do not write to the controls themselves but
 * queue the new values as device changes. QueuedStick looks at the far end of that queue, giving
 * the value the queued events will leave.
 */
#include "engine/input/gamepad.h"

#include <utility>

#include "engine/input/input_system.h"

namespace eng {

Gamepad::Gamepad(std::string name) : InputDevice(kLayout, std::move(name)) {
  // button() dereferences its entry without a check, so every enumerator before Count needs a call
  // below.
  auto set = [this](GamepadButton b, InputControl& c) { buttons_[static_cast<int>(b)] = &c; };
  set(GamepadButton::South, AddButton(nullptr, "buttonSouth", "Button South", {"Submit"}));
  set(GamepadButton::East, AddButton(nullptr, "buttonEast", "Button East", {"Cancel"}));
  set(GamepadButton::West, AddButton(nullptr, "buttonWest", "Button West"));
  set(GamepadButton::North, AddButton(nullptr, "buttonNorth", "Button North"));
  set(GamepadButton::LeftShoulder, AddButton(nullptr, "leftShoulder", "Left Shoulder"));
  set(GamepadButton::RightShoulder, AddButton(nullptr, "rightShoulder", "Right Shoulder"));
  // Triggers have no GamepadButton value, so they are reached through their own pointers.
  leftTrigger_ = &AddButton(nullptr, "leftTrigger", "Left Trigger");
  rightTrigger_ = &AddButton(nullptr, "rightTrigger", "Right Trigger");
  set(GamepadButton::Start, AddButton(nullptr, "start", "Start"));
  set(GamepadButton::Select, AddButton(nullptr, "select", "Select"));
  set(GamepadButton::LeftStickPress, AddButton(nullptr, "leftStickPress", "Left Stick Press"));
  set(GamepadButton::RightStickPress, AddButton(nullptr, "rightStickPress", "Right Stick Press"));
  // The four lines below rely on the children being in the order up, down, left, right.
  dpad_ = &AddDpad(nullptr, "dpad", "D-Pad");
  set(GamepadButton::DpadUp, *dpad_->children()[0]);
  set(GamepadButton::DpadDown, *dpad_->children()[1]);
  set(GamepadButton::DpadLeft, *dpad_->children()[2]);
  set(GamepadButton::DpadRight, *dpad_->children()[3]);
  leftStick_ = &AddStick(nullptr, "leftStick", "Left Stick");
  rightStick_ = &AddStick(nullptr, "rightStick", "Right Stick");
}

Gamepad* Gamepad::current() { return InputSystem::Latest<Gamepad>(); }

void Gamepad::SetButton(GamepadButton b, bool down) { QueueWrites({{&button(b), down ? 1.0f : 0.0f}}); }

void Gamepad::SetStick(GamepadStick s, Vector2 value) { QueueWrites({{&stick(s), value.x, value.y}}); }

Vector2 Gamepad::QueuedStick(GamepadStick s) const { return QueuedValue(stick(s)).AsVector2(); }

void Gamepad::SetLeftTrigger(float value) { QueueWrites({{leftTrigger_, value}}); }

void Gamepad::SetRightTrigger(float value) { QueueWrites({{rightTrigger_, value}}); }

}  // namespace eng
