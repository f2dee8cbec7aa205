#pragma once
// Watches a player-input component's control scheme and raises InputEvent::OnDeviceChange when the device type it
// stands for changes. It keeps its own device type and leaves the routing module's alone.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/player_input.h"
#include "input/input_device_type.h"

namespace InputNs {

class InputManagerScript : public eng::Behaviour {
 public:
  // Set in scene data.
  eng::Ref<eng::PlayerInput> playerInput;

  // 0 until the first evaluation.
  InputDeviceType DeviceType() const { return deviceType_; }

  // "Keyboard&Mouse" and "Gamepad" stand for keyboard and mouse, "Touch" for touch; any other scheme, or none,
  // for an Xbox pad.
  static InputDeviceType DeviceTypeOfScheme(const std::optional<std::string>& scheme);

  template <class V>
  void Visit(V& v) {
    v("playerInput", playerInput);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Evaluate(eng::PlayerInput& input);

  InputDeviceType deviceType_{};
  // The component whose notification this one subscribed to, so it can let go of it.
  eng::Ref<eng::PlayerInput> subscribed_;
};

}  // namespace InputNs
