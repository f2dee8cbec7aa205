#pragma once
// A device: a layout name ("Keyboard", "Gamepad"...), a name unique among the connected devices ("Gamepad",
// "Gamepad1"...), a tree of controls and a flat state of floats that the controls read.
//
// Devices never change their state directly: every change is queued as a full-state "STAT" event and reaches the
// state in the next InputSystem::Update. The SDL bridge and tests go through the same calls.
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_control.h"

namespace eng {

class InputDevice {
 public:
  virtual ~InputDevice();
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  // 0 while the device is not connected to the input system.
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  const std::string& layout() const { return layout_; }

  const std::vector<InputControl*>& children() const { return children_; }
  // Every control, depth first in layout order.
  const std::vector<InputControl*>& allControls() const { return all_; }
  // A path relative to the device, e.g. "leftStick/up"; case-insensitive. Null when there is no such control.
  InputControl* TryGetControl(std::string_view relativePath) const;

  std::span<const float> state() const { return state_; }

 protected:
  InputDevice(std::string layout, std::string name);

  InputControl& AddButton(InputControl* parent, std::string name, std::string displayName,
                          std::vector<std::string> usages = {});
  InputControl& AddAxis(InputControl* parent, std::string name, std::string displayName);
  // Children x, y and the directions up, down, left, right.
  InputControl& AddStick(InputControl* parent, std::string name, std::string displayName);
  // Children up, down, left, right (buttons).
  InputControl& AddDpad(InputControl* parent, std::string name, std::string displayName);
  // Children x, y (axes).
  InputControl& AddVector2(InputControl* parent, std::string name, std::string displayName);
  // Children press (button) and position (2D vector).
  InputControl& AddTouch(InputControl* parent, std::string name, std::string displayName);

  struct StateWrite {
    const InputControl* control;  // a button or axis with its own state, or a stick (both of its raw axes)
    float x;
    float y = 0.0f;
  };
  // Applies the writes over the state that the queued events will leave and queues the result as one event.
  // Throws std::logic_error when the device is not connected.
  void QueueWrites(std::initializer_list<StateWrite> writes);
  // The value a control will have once the queued events are processed (raw for sticks).
  InputValue QueuedValue(const InputControl& control) const;

  // Runs at the end of every input update, after the queue has drained.
  virtual void AfterUpdate() {}

 private:
  friend class InputSystem;
  friend struct InputSystemInternals;

  InputControl& Add(InputControl* parent, std::string name, std::string displayName, ControlKind kind);
  int AllocateState(int count);

  int id_ = 0;
  std::string layout_;
  std::string name_;
  std::vector<std::unique_ptr<InputControl>> owned_;
  std::vector<InputControl*> children_;
  std::vector<InputControl*> all_;
  std::vector<float> state_;
  std::vector<float> queued_;  // the state after every queued event
};

}  // namespace eng
