/*
 * Builds the live maps and actions from parsed asset data, registers the asset with InputSystem,
 * and answers lookups over its maps. A change of binding mask or device list is stored first and
 * then passed to every action through OnDevicesChanged. OnDeviceState drops devices that the list
 * excludes and hands the state of the others to each action. The shared alive_ flag, set to false
 * in the destructor, tells a running loop that the asset has been destroyed.
 */
#include "engine/input/input_action_asset.h"

#include <algorithm>
#include <utility>

#include "engine/input/input_action_asset_parse.h"
#include "engine/input/input_device.h"
#include "engine/input/input_system.h"
#include "engine/input/notification_scope.h"
#include "engine/input/text_match.h"

namespace eng {
namespace {
std::string_view WithoutBraces(std::string_view id) {
  if (id.size() >= 2 && id.front() == '{' && id.back() == '}') return id.substr(1, id.size() - 2);
  return id;
}
}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
  InputActionAssetParse parsed = ParseInputActionAsset(json);
  if (!parsed.ok()) throw InputActionAssetError(parsed.error);
  return std::make_unique<InputActionAsset>(*parsed.asset);
}

InputActionAsset::InputActionAsset(const InputActionAssetData& data)
    : name_(data.name), schemes_(data.controlSchemes) {
  for (const InputActionMapData& map : data.maps) {
    owned_.push_back(std::make_unique<InputActionMap>(*this, map));
    maps_.push_back(owned_.back().get());
  }
  // Registration comes last, so InputSystem receives an asset whose maps and actions are complete.
  InputSystem::RegisterAsset(*this);
}

InputActionAsset::~InputActionAsset() {
  *alive_ = false;
  InputSystem::UnregisterAsset(*this);
}

std::vector<InputAction*> InputActionAsset::actions() const {
  std::vector<InputAction*> out;
  for (const InputActionMap* map : maps_) out.insert(out.end(), map->actions().begin(), map->actions().end());
  return out;
}

std::vector<InputBinding> InputActionAsset::bindings() const {
  std::vector<InputBinding> out;
  for (const InputActionMap* map : maps_) out.insert(out.end(), map->bindings().begin(), map->bindings().end());
  return out;
}

// Braces are stripped for the id comparison only; names are compared with the text as given. Maps
// without an id are skipped there, so that "" or "{}" cannot match them by id.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
  const std::string_view id = WithoutBraces(nameOrId);
  for (InputActionMap* map : maps_) {
    if (EqualsIgnoreCase(map->name(), nameOrId) || (!map->id().empty() && map->id() == id)) return map;
  }
  if (throwIfNotFound) throw std::out_of_range("no action map \"" + std::string(nameOrId) + "\" in " + name_);
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  InputAction* found = nullptr;
  // "Player/Jump" looks for Jump in the map Player alone. The split is at the first slash; the
  // parser refuses names that contain one. The map lookup does not throw, so the error below can
  // quote the whole text.
  const std::size_t slash = nameOrId.find('/');
  if (slash != std::string_view::npos) {
    if (const InputActionMap* map = FindActionMap(nameOrId.substr(0, slash))) {
      found = map->FindAction(nameOrId.substr(slash + 1));
    }
  } else {
    const std::string_view id = WithoutBraces(nameOrId);
    for (const InputActionMap* map : maps_) {
      if ((found = map->FindAction(nameOrId)) || (found = map->FindAction(id))) break;
    }
  }
  if (!found && throwIfNotFound) throw std::out_of_range("no action \"" + std::string(nameOrId) + "\" in " + name_);
  return found;
}

// Counts through the maps in the same order as bindings(), so the index fits that list: with three
// bindings in the first map, a match on the second binding of the next map gives 4.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction** action) const {
  int index = 0;
  for (const InputActionMap* map : maps_) {
    for (const InputBinding& binding : map->bindings()) {
      if (mask.Matches(binding)) {
        if (action) *action = map->FindAction(binding.action);
        return index;
      }
      ++index;
    }
  }
  if (action) *action = nullptr;
  return -1;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
  for (std::size_t i = 0; i < schemes_.size(); ++i) {
    if (EqualsIgnoreCase(schemes_[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

// Looks only at the action's owning map, so the pointer must be null or still valid.
bool InputActionAsset::Contains(const InputAction* action) const {
  return action && std::find(maps_.begin(), maps_.end(), &action->actionMap()) != maps_.end();
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
  bindingMask_ = std::move(mask);
  OnDevicesChanged();
}

std::optional<std::vector<InputDevice*>> InputActionAsset::devices() const {
  if (!deviceIds_) return std::nullopt;
  std::vector<InputDevice*> out;
  // Ids are stored instead of pointers, so a device that InputSystem no longer finds is left out
  // and cannot dangle.
  for (int id : *deviceIds_) {
    if (InputDevice* device = InputSystem::GetDevice(id)) out.push_back(device);
  }
  return out;
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
  if (devices) {
    // An engaged but empty list differs from no list: AllowsDevice then refuses every device. A
    // list holding only null pointers ends up that way too.
    deviceIds_.emplace();
    for (const InputDevice* device : *devices) {
      if (device) deviceIds_->push_back(device->id());
    }
  } else {
    deviceIds_.reset();
  }
  OnDevicesChanged();
}

bool InputActionAsset::AllowsDevice(const InputDevice& device) const {
  return !deviceIds_ || std::find(deviceIds_->begin(), deviceIds_->end(), device.id()) != deviceIds_->end();
}

bool InputActionAsset::enabled() const {
  return std::any_of(maps_.begin(), maps_.end(), [](const InputActionMap* m) { return m->enabled(); });
}

void InputActionAsset::Enable() {
  NotificationScope scope;
  const std::shared_ptr<bool> alive = alive_;
  for (InputActionMap* map : maps_) {
    if (!*alive) break;
    map->Enable();
  }
  scope.Finish();
}

void InputActionAsset::Disable() {
  NotificationScope scope;
  const std::shared_ptr<bool> alive = alive_;
  for (InputActionMap* map : maps_) {
    if (!*alive) break;
    map->Disable();
  }
  scope.Finish();
}

void InputActionAsset::OnDeviceState(const InputDevice& device) {
  if (!AllowsDevice(device)) return;
  const std::shared_ptr<bool> alive = alive_;
  // actions() returns a copy, so the loop does not depend on the asset's own vectors if the asset
  // is destroyed during a call. The action pointers in the copy would dangle then, hence the check
  // before each call.
  for (InputAction* action : actions()) {
    if (!*alive) return;
    action->OnDeviceState(device);
  }
}

void InputActionAsset::OnDevicesChanged() {
  NotificationScope scope;
  const std::shared_ptr<bool> alive = alive_;
  for (InputAction* action : actions()) {
    if (!*alive) break;
    action->Refresh();
  }
  scope.Finish();
}

void InputActionAsset::ResetSilently() {
  for (InputAction* action : actions()) action->ResetSilently();
}

}  // namespace eng
