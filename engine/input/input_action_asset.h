#pragma once
// A set of action maps and control schemes built from an asset's JSON text. The asset's binding mask and device
// list narrow what every binding resolves to.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action_asset_data.h"
#include "engine/input/input_action_map.h"
#include "engine/input/input_control_scheme.h"

namespace eng {

class InputDevice;
class InputSystemState;

// A malformed asset text; the message says where and what.
struct InputActionAssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class InputActionAsset {
 public:
  // Throws InputActionAssetError.
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

  explicit InputActionAsset(const InputActionAssetData& data);
  // Destroys its actions without notifications: their handlers may already be gone.
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<InputActionMap*>& actionMaps() const { return maps_; }
  // Every action: the maps in order, each map's actions in order.
  std::vector<InputAction*> actions() const;
  // Every binding: the maps in order.
  std::vector<InputBinding> bindings() const;
  const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }

  // By name (ignoring case) or id; throw std::out_of_range when asked to and there is none.
  InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
  // "Map/Action", an action name (the first map that has it), or an id with or without braces.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
  // The index in bindings() of the first binding the mask matches, or -1; `action` receives its action (or null).
  int FindBinding(const InputBinding& mask, InputAction** action = nullptr) const;
  // By name (ignoring case); -1 when there is none.
  int FindControlSchemeIndex(std::string_view name) const;
  bool Contains(const InputAction* action) const;

  // Enabled actions re-resolve at once (and cancel when they lose the controls that drove them).
  const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
  void SetBindingMask(std::optional<InputBinding> mask);
  // Null: every connected device. Devices that disconnect drop out of the list.
  std::optional<std::vector<InputDevice*>> devices() const;
  void SetDevices(std::optional<std::vector<InputDevice*>> devices);

  // Whether any action is enabled.
  bool enabled() const;
  void Enable();
  void Disable();

 private:
  friend class InputSystem;
  friend class InputAction;
  friend class InputActionMap;
  friend struct InputSystemInternals;

  bool AllowsDevice(const InputDevice& device) const;
  void OnDeviceState(const InputDevice& device);
  void OnDevicesChanged();
  void ResetSilently();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // The input state it is registered with; cleared when that state goes with its engine.
  InputSystemState* system_ = nullptr;
  std::uint64_t serial_ = 0;
  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> owned_;
  std::vector<InputActionMap*> maps_;
  std::vector<InputControlScheme> schemes_;
  std::optional<InputBinding> bindingMask_;
  std::optional<std::vector<int>> deviceIds_;
};

}  // namespace eng
