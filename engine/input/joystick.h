#pragma once
// A flight-style joystick that is not a game controller: one stick and its trigger (the first button).
#include <string>

#include "engine/input/input_device.h"

namespace eng {

class Joystick : public InputDevice {
 public:
  static constexpr const char* kLayout = "Joystick";

  explicit Joystick(std::string name = kLayout);

  // The most recently connected joystick; null when there is none.
  static Joystick* current();

  const InputControl& stick() const { return *stick_; }
  const InputControl& trigger() const { return *trigger_; }

  // Queued, as every device change. Raw deflection with y up; the dead zone applies when read.
  void SetStick(Vector2 value);
  Vector2 QueuedStick() const;
  void SetTrigger(bool down);

 private:
  InputControl* stick_;
  InputControl* trigger_;
};

}  // namespace eng
