#include "input/input_manager_script.h"

#include "core/event/event_manager.h"
#include "engine/core/delegate.h"
#include "input/control_scheme.h"
#include "input/input_event.h"

namespace InputNs {

namespace {
using ControlsChanged = eng::Delegate<eng::PlayerInput&>;
}  // namespace

InputDeviceType InputManagerScript::DeviceTypeOfScheme(const std::optional<std::string>& scheme) {
  if (scheme == ControlScheme::KeyboardMouse) return InputDeviceType::KeyboardMouse;
  if (scheme == ControlScheme::Touch) return InputDeviceType::Touch;
  if (scheme == ControlScheme::Gamepad) return InputDeviceType::KeyboardMouse;
  return InputDeviceType::Xbox;
}

void InputManagerScript::Start() {
  // An unset field throws its named error here, which the frame logs.
  eng::PlayerInput& input = *playerInput;
  input.onControlsChanged += ControlsChanged::Bind(this, &InputManagerScript::Evaluate);
  subscribed_ = playerInput;
  Evaluate(input);
}

void InputManagerScript::OnDestroy() {
  // The player input may outlive this component; it must not call it afterwards.
  if (subscribed_) subscribed_->onControlsChanged -= ControlsChanged::Bind(this, &InputManagerScript::Evaluate);
  subscribed_.reset();
}

void InputManagerScript::Evaluate(eng::PlayerInput& input) {
  const InputDeviceType type = DeviceTypeOfScheme(input.currentControlScheme());
  if (type == deviceType_) return;
  deviceType_ = type;
  EventManageNs::EventManager::TriggerEvent(this, InputEvent::OnDeviceChange, type);
}

}  // namespace InputNs
