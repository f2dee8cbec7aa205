#pragma once
// A named group of actions with the bindings that drive them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/input/input_action_asset_data.h"

namespace eng {

class InputActionAsset;

class InputActionMap {
 public:
  InputActionMap(InputActionAsset& asset, const InputActionMapData& data);
  ~InputActionMap();
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionAsset& asset() const { return *asset_; }
  const std::vector<InputAction*>& actions() const { return actions_; }
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  // By name (ignoring case) or id; throws std::out_of_range when asked to and there is none.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

  // Whether any of its actions is enabled.
  bool enabled() const;
  // Every action in order.
  void Enable();
  void Disable();

 private:
  InputActionAsset* asset_;
  std::string name_;
  std::string id_;
  std::vector<InputBinding> bindings_;
  std::vector<std::unique_ptr<InputAction>> owned_;
  std::vector<InputAction*> actions_;
};

}  // namespace eng
