/*
 * Builds a map's actions from its data and forwards enabling, disabling and lookups to them.
 * owned_ keeps the actions alive, and actions_ lists the same objects in the same order for
 * callers. The bindings are copied as they stand, each naming its action as text.
 */
#include "engine/input/input_action_map.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input_action_asset.h"
#include "engine/input/notification_scope.h"
#include "engine/input/text_match.h"

namespace eng {

InputActionMap::InputActionMap(InputActionAsset& asset, const InputActionMapData& data)
    : asset_(&asset), name_(data.name), id_(data.id), bindings_(data.bindings) {
  for (const InputActionData& action : data.actions) {
    owned_.push_back(std::make_unique<InputAction>(*this, action));
    actions_.push_back(owned_.back().get());
  }
}

InputActionMap::~InputActionMap() = default;

// Ids are compared exactly and as given; for text without a slash, InputActionAsset::FindAction
// makes a second try with the braces removed. An action without an id is not matched by empty
// text.
InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  for (InputAction* action : actions_) {
    if (EqualsIgnoreCase(action->name(), nameOrId) || (!action->id().empty() && action->id() == nameOrId)) {
      return action;
    }
  }
  if (throwIfNotFound) {
    throw std::out_of_range("no action \"" + std::string(nameOrId) + "\" in action map \"" + name_ + "\"");
  }
  return nullptr;
}

bool InputActionMap::enabled() const {
  return std::any_of(actions_.begin(), actions_.end(), [](const InputAction* a) { return a->enabled(); });
}

void InputActionMap::Enable() {
  NotificationScope scope;
  // The map has no flag of its own and uses the asset's, since the asset owns the map.
  const std::shared_ptr<bool> alive = asset_->alive_;
  for (InputAction* action : actions_) {
    if (!*alive) break;
    action->Enable();
  }
  scope.Finish();
}

void InputActionMap::Disable() {
  NotificationScope scope;
  const std::shared_ptr<bool> alive = asset_->alive_;
  for (InputAction* action : actions_) {
    if (!*alive) break;
    action->Disable();
  }
  scope.Finish();
}

}  // namespace eng
