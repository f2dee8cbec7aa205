#pragma once
// The player's input component: keeps the control scheme the player is using and tells when it changes.
//
// When enabled it takes the first scheme of its asset whose device requirements the connected devices meet. From
// then on, a state event that changes a control (by more than 0.01) on a device the current scheme does not name
// switches to the first scheme that names that device and whose requirements can be met; onControlsChanged is raised
// after each switch (not for the choice made on enabling). It reads the asset's schemes only: it neither enables nor
// masks the asset's actions.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/delegate.h"
#include "engine/input/input_device_event.h"

namespace eng {

class InputActionAsset;
class InputDevice;

class PlayerInput : public Behaviour {
 public:
  static constexpr float kActivityThreshold = 0.01f;

  const std::shared_ptr<const InputActionAsset>& actions() const { return actions_; }
  // Chooses a scheme again at once when enabled (without notification).
  void SetActions(std::shared_ptr<const InputActionAsset> actions);

  // The name of the current control scheme; none before the first choice or when no scheme fits.
  std::optional<std::string> currentControlScheme() const;

  Event<PlayerInput&> onControlsChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ChooseInitialScheme();
  void OnRawEvent(const InputDeviceEvent& event, InputDevice* device);

  std::shared_ptr<const InputActionAsset> actions_;
  int scheme_ = -1;  // index into the asset's schemes
  bool listening_ = false;
};

}  // namespace eng
