#pragma once
// A game controller with positional face buttons: buttonSouth is the bottom face button whatever its label (A on
// Xbox pads, Cross on PlayStation pads, B on Nintendo pads). Sticks read with y up and a radial dead zone.
#include <array>
#include <string>

#include "engine/input/input_device.h"

namespace eng {

enum class GamepadButton {
  South,
  East,
  West,
  North,
  LeftShoulder,
  RightShoulder,
  Start,
  Select,
  LeftStickPress,
  RightStickPress,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

enum class GamepadStick { Left, Right };

class Gamepad : public InputDevice {
 public:
  static constexpr const char* kLayout = "Gamepad";

  explicit Gamepad(std::string name = kLayout);

  // The most recently connected gamepad; null when there is none.
  static Gamepad* current();

  const InputControl& button(GamepadButton b) const { return *buttons_[static_cast<int>(b)]; }
  const InputControl& stick(GamepadStick s) const { return s == GamepadStick::Left ? *leftStick_ : *rightStick_; }
  const InputControl& leftTrigger() const { return *leftTrigger_; }
  const InputControl& rightTrigger() const { return *rightTrigger_; }
  const InputControl& dpad() const { return *dpad_; }

  // Queued, as every device change.
  void Press(GamepadButton b) { SetButton(b, true); }
  void Release(GamepadButton b) { SetButton(b, false); }
  void SetButton(GamepadButton b, bool down);
  // Raw deflection, each axis in -1..1 with y up; the dead zone applies when the stick is read.
  void SetStick(GamepadStick s, Vector2 value);
  // The raw deflection the queued events leave (for feeding one axis at a time).
  Vector2 QueuedStick(GamepadStick s) const;
  void SetLeftTrigger(float value);
  void SetRightTrigger(float value);

 private:
  std::array<InputControl*, static_cast<int>(GamepadButton::Count)> buttons_{};
  InputControl* leftStick_;
  InputControl* rightStick_;
  InputControl* leftTrigger_;
  InputControl* rightTrigger_;
  InputControl* dpad_;
};

}  // namespace eng
