/*
 * Picks a control scheme from the asset when enabled or given new actions, then follows raw device
 * events to switch it. The scheme is kept as an index, with -1 for none, so it has meaning only
 * together with the current asset.
 */
#include "engine/input/player_input.h"

#include <cstddef>
#include <utility>

#include "engine/input/input_action_asset.h"
#include "engine/input/input_device.h"
#include "engine/input/input_system.h"

namespace eng {
namespace {
using RawListener = Delegate<const InputDeviceEvent&, InputDevice*>;
}  // namespace

void PlayerInput::SetActions(std::shared_ptr<const InputActionAsset> actions) {
  actions_ = std::move(actions);
  // The old index would point into the new asset's list; while disabled it stays -1 until OnEnable
  // chooses.
  scheme_ = -1;
  if (isActiveAndEnabled()) ChooseInitialScheme();
}

std::optional<std::string> PlayerInput::currentControlScheme() const {
  if (!actions_ || scheme_ < 0 || static_cast<std::size_t>(scheme_) >= actions_->controlSchemes().size()) {
    return std::nullopt;
  }
  return actions_->controlSchemes()[static_cast<std::size_t>(scheme_)].name;
}

void PlayerInput::OnEnable() {
  // The flag keeps a repeated enable from subscribing twice.
  if (!listening_) {
    InputSystem::onEvent() += RawListener::Bind(this, &PlayerInput::OnRawEvent);
    listening_ = true;
  }
  ChooseInitialScheme();
}

void PlayerInput::OnDisable() {
  if (listening_) {
    // Removal binds the same object and method again, so it must stay in step with OnEnable.
    InputSystem::onEvent() -= RawListener::Bind(this, &PlayerInput::OnRawEvent);
    listening_ = false;
  }
}

void PlayerInput::ChooseInitialScheme() {
  scheme_ = -1;
  if (!actions_) return;
  const auto& schemes = actions_->controlSchemes();
  const std::vector<InputDevice*> devices = InputSystem::devices();
  for (std::size_t i = 0; i < schemes.size(); ++i) {
    if (schemes[i].PickDevicesFrom(devices)) {
      scheme_ = static_cast<int>(i);
      return;
    }
  }
}

void PlayerInput::OnRawEvent(const InputDeviceEvent& event, InputDevice* device) {
  if (!actions_ || !device || event.type != kStateEventType) return;
  const auto& schemes = actions_->controlSchemes();
  // Input from a device the scheme already supports never causes a switch.
  if (scheme_ >= 0 && schemes[static_cast<std::size_t>(scheme_)].SupportsDevice(*device)) return;
  if (InputSystem::ChangedControls(event, kActivityThreshold).empty()) return;
  const std::vector<InputDevice*> devices = InputSystem::devices();
  for (std::size_t i = 0; i < schemes.size(); ++i) {
    // A scheme can name this device yet need another that is not connected; it is passed over.
    // When none fits, the current scheme stays.
    if (!schemes[i].SupportsDevice(*device) || !schemes[i].PickDevicesFrom(devices)) continue;
    scheme_ = static_cast<int>(i);
    onControlsChanged.Invoke(*this);
    return;
  }
}

}  // namespace eng
