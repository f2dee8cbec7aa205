/*
 * Draws a button prompt for the current input device and redraws it on device changes between
 * OnEnable and OnDisable. RefreshTip does the work: it hides the prompt for a device outside
 * targetDevice, otherwise looks for a sprite by control path and falls back to the binding text.
 * Each outcome queues a layout pass for the parent, since the visible content may have changed
 * size.
 */
#include "input/input_action_tip.h"

#include "core/event/event_manager.h"
#include "core/sequence/sequence_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "input/input_event.h"
#include "input/input_manager.h"
#include "input/input_util.h"

namespace InputNs {

using EventManageNs::EventManager;

void InputActionTip::OnEnable() {
  RefreshTip();
  EventManager::AddListener<InputEvent, InputDeviceType>(this, InputEvent::OnDeviceChange,
                                                         [this](const InputDeviceType&) { RefreshTip(); });
}

void InputActionTip::OnDisable() { EventManager::RemoveListener(this, InputEvent::OnDeviceChange); }

// Only the alpha changes, so the game object stays active and keeps listening for device changes.
void InputActionTip::SetDisplay(bool display) { canvasGroup->alpha = display ? 1.0f : 0.0f; }

void InputActionTip::SetExtraText(const std::string& text) {
  extraString = text;
  RefreshTip();
}

void InputActionTip::SetActionType(InputActionType actionType) {
  // The enum value is the table index, so it must be a declared member.
  actionName = std::string(kInputActionTypeNames[static_cast<std::size_t>(actionType)]);
  // An inactive prompt only stores the name; OnEnable draws it later.
  if (gameObject()->activeInHierarchy() && enabled()) RefreshTip();
}

void InputActionTip::RefreshTip() {
  InputManager& manager = *InputManager::Instance();
  // A set override wins even when a device change caused this refresh.
  const InputDeviceType device = overrideDevice != InputDeviceType{} ? overrideDevice : manager.CurrentDevice();
  if (!HasAnyFlag(device, targetDevice)) {
    SetDisplay(false);
    QueueParentLayoutRebuild();
    return;
  }
  SetDisplay(true);
  eng::Sprite* sprite = nullptr;
  std::string text;
  if (const InputActions* actions = manager.GetInputActions()) {
    // No group (0 or a mix of kinds) reads every binding, as the input system does for no group.
    const std::string group = InputUtil::Group(device).value_or("");
    for (const eng::InputAction* action : actions->actions()) {
      if (action->name() != actionName) continue;
      for (const eng::InputControl* control : action->controls()) {
        // The first control with a sprite wins. Without a config the loop ends at once and the
        // text is used.
        if (sprite || !config) break;
        sprite = config->GetTip(control->path(), device);
      }
      // The outer loop does not stop at a match, so if several actions share the name, the last
      // one supplies the text.
      text = action->GetBindingDisplayString(group);
    }
  }
  if (sprite) {
    spriteRoot->gameObject()->SetActive(true);
    stringRoot->gameObject()->SetActive(false);
    spriteImg->sprite = eng::Ref<eng::Sprite>(sprite);
    spriteImg->SetNativeSize();
  } else if (text.empty()) {
    // With neither sprite nor text, both roots keep their earlier state and the alpha alone hides
    // them.
    SetDisplay(false);
  } else {
    spriteRoot->gameObject()->SetActive(false);
    stringRoot->gameObject()->SetActive(true);
    stringText->text = text;
  }
  extraStringText->text = extraString;
  QueueParentLayoutRebuild();
}

void InputActionTip::QueueParentLayoutRebuild() {
  eng::Transform* parent = transform()->parent();
  // Held weakly: the prompt or its parent may be destroyed before the step runs.
  eng::Ref<eng::RectTransform> rect(parent ? parent->gameObject()->GetComponent<eng::RectTransform>() : nullptr);
  GameLib::Sequence::SequenceManager::Sequence([rect] {
    if (eng::RectTransform* alive = rect.get()) eng::LayoutRebuilder::MarkLayoutForRebuild(*alive);
  });
}

}  // namespace InputNs
