#pragma once
// An action: a named input of the game ("Jump", "Move") driven by the controls its bindings resolve to, raising
// started, performed and canceled notifications by its kind (engine/input/README.md has the rules).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/input/input_action_asset_data.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_control.h"
#include "engine/input/input_value.h"

namespace eng {

class InputActionMap;
class InputActionAsset;
class InputDevice;

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction {
 public:
  // What a notification carries. The value is the action's value when the notification was raised.
  struct CallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    // The control that drove the action; null when it was canceled by disabling or by a lost device.
    const InputControl* control = nullptr;
    InputValue value;

    // float or Vector2; throws std::invalid_argument when the value has the other shape.
    template <class T>
    T ReadValue() const;
    bool ReadValueAsButton() const;
    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
  };

  using Notification = Event<const CallbackContext&>;

  InputAction(InputActionMap& map, const InputActionData& data);
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return data_.name; }
  const std::string& id() const { return data_.id; }
  InputActionKind type() const { return data_.type; }
  const std::string& expectedControlType() const { return data_.expectedControlType; }
  bool initialStateCheck() const { return data_.initialStateCheck; }
  InputActionMap& actionMap() const { return *map_; }

  // This action's bindings in map order, composite heads and parts included.
  std::vector<const InputBinding*> bindings() const;

  bool enabled() const { return phase_ != InputActionPhase::Disabled; }
  InputActionPhase phase() const { return phase_; }
  // Enabling resolves the bindings and, with the initial state check, performs at once when already actuated.
  void Enable();
  // Cancels the action first when it is in progress.
  void Disable();

  // The current value: zero while disabled or not actuated. float or Vector2, as CallbackContext::ReadValue.
  template <class T>
  T ReadValue() const;
  const InputValue& value() const { return value_; }
  // The control that drives the action now; null when none does.
  const InputControl* activeControl() const { return active_; }

  // The controls the bindings resolve to under the asset's binding mask and device list, in binding order, each
  // once. Paths naming devices that are not connected (or layouts the system does not have) give nothing.
  std::vector<const InputControl*> controls() const;

  // The bindings of `group` (every binding when empty) as text: a control's display name ("K", "Button East"), a
  // composite's parts joined by "/", several bindings joined by " | ". Empty when no binding is in the group.
  std::string GetBindingDisplayString(std::string_view group = {}) const;

  Notification started;
  Notification performed;
  Notification canceled;

 private:
  friend class InputActionMap;
  friend class InputActionAsset;

  // One input of the action: a single control, or a composite of up to four directions.
  struct Slot {
    const InputControl* control = nullptr;
    bool composite = false;
    std::array<std::vector<const InputControl*>, 4> parts;  // up, down, left, right
    InputValue value;

    bool UsesDevice(const InputDevice& device) const;
    bool HasControl(const InputControl* c) const;
    InputValue Read() const;
    // The control to report: the single one, or the first pressed part (else the first part).
    const InputControl* Representative() const;
  };

  std::vector<Slot> Resolve() const;
  int ValueDimension() const;
  void ReadSlots();
  // The most actuated slot (the current driver wins ties, then binding order); null when none is actuated.
  const Slot* Winner() const;
  // Applies the slots' values to the phase, raising notifications. `initial` evaluates against the not-actuated
  // state, as enabling with the initial state check does.
  void Evaluate(bool initial);
  void OnDeviceState(const InputDevice& device);
  void Refresh();
  void ResetSilently();
  // False when the notification disabled this action or destroyed its asset.
  bool Raise(Notification& notification, InputActionPhase phase, const InputControl* control);

  InputActionMap* map_;
  InputActionData data_;
  std::shared_ptr<bool> assetAlive_;
  InputActionPhase phase_ = InputActionPhase::Disabled;
  InputValue value_;
  const InputControl* active_ = nullptr;
  std::vector<Slot> slots_;
};

template <>
float InputAction::CallbackContext::ReadValue<float>() const;
template <>
Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const;
template <>
float InputAction::ReadValue<float>() const;
template <>
Vector2 InputAction::ReadValue<Vector2>() const;

}  // namespace eng
