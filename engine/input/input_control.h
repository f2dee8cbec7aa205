#pragma once
// One control of a device: a button, an axis, a stick, a dpad or a 2D vector (positions, scroll). Controls form a
// tree under their device; a control's path is "/<device name>/<names down the tree>", e.g. "/Gamepad/leftStick/up".
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/input/input_value.h"

namespace eng {

class InputDevice;

enum class ControlKind {
  Button,   // 0..1, analog for triggers
  Axis,     // -1..1, or unbounded for positions and scroll
  Vector2,  // two axes read together
  Stick,    // two axes under a radial dead zone
  Dpad,     // four buttons read as a direction
  Touch,    // one finger slot of a touchscreen: children press and position; reads as its position
};

// Sticks read zero below 0.125 of deflection and full from 0.925, rescaled linearly in between along the same
// direction, so worn pads neither drift nor fall short of full speed.
inline constexpr float kStickDeadZoneMin = 0.125f;
inline constexpr float kStickDeadZoneMax = 0.925f;
Vector2 ApplyStickDeadZone(Vector2 raw);

class InputControl {
 public:
  InputControl(const InputControl&) = delete;
  InputControl& operator=(const InputControl&) = delete;

  const std::string& name() const { return name_; }
  const std::string& displayName() const { return displayName_; }
  const std::string& path() const { return path_; }
  ControlKind kind() const { return kind_; }
  // 1 for buttons and axes, 2 for the others.
  int dimension() const;
  InputDevice& device() const { return *device_; }
  InputControl* parent() const { return parent_; }
  const std::vector<InputControl*>& children() const { return children_; }
  const std::vector<std::string>& usages() const { return usages_; }
  bool HasUsage(std::string_view usage) const;  // case-insensitive
  // A direction of a stick: a second view of the stick's axes, so change listings leave it out.
  bool synthetic() const { return source_ == Source::StickDirection; }
  // Case-insensitive.
  InputControl* TryGetChild(std::string_view name) const;

  // From the device's current state.
  InputValue ReadValue() const;
  // From any state of this control's device (a state event's, for instance).
  InputValue ReadValueFrom(std::span<const float> state) const;

 private:
  friend class InputDevice;

  enum class Source {
    State,            // state[index]
    Stick,            // raw x at state[index], y at state[index + 1]
    StickAxis,        // x (part_ 0) or y (part_ 1) of the parent stick's dead-zoned value
    StickDirection,   // up, down, left, right (part_ 0..3) of the parent stick's dead-zoned value
    DpadButtons,      // children up, down, left, right
    ChildAxes,        // children x, y
    TouchSlot,        // children press, position
  };

  InputControl() = default;

  std::string name_;
  std::string displayName_;
  std::string path_;
  ControlKind kind_ = ControlKind::Button;
  Source source_ = Source::State;
  int index_ = -1;
  int part_ = 0;
  InputDevice* device_ = nullptr;
  InputControl* parent_ = nullptr;
  std::vector<InputControl*> children_;
  std::vector<std::string> usages_;
};

}  // namespace eng
