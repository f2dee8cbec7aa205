/*
 * Offers this component's bindings to the routing module and manages their prompts. Register
 * passes the component to the InputManager and then calls EnableTip if prompts are wanted;
 * Unregister undoes both. OnEnable and OnDisable do this only with acitveEnable set; otherwise
 * other code must make the calls.
 */
#include "input/input_register_helper.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "input/input_manager.h"
#include "ui/manager/ui_manager.h"
#include "util/game_util.h"

namespace InputNs {

using GameLib::GameUtil;

void InputRegisterHelper::OnEnable() {
  if (acitveEnable) Register();
}

void InputRegisterHelper::OnDisable() {
  if (acitveEnable) Unregister();
}

void InputRegisterHelper::Register() {
  InputManager::Instance()->AddInputController(this);
  if (showInputTip) EnableTip();
}

void InputRegisterHelper::Unregister() {
  // The manager asks IsStack() again here, so isStack must not have changed since Register.
  InputManager::Instance()->RemoveInputController(this);
  if (showInputTip) DisableTip();
}

void InputRegisterHelper::EnableTip() {
  eng::Transform* parent = nullptr;
  if (gameSpace) {
    GameLib::UI::UICanvas* canvas = GameLib::UIManager::Instance()->UICanvas.get();
    if (!canvas) {
      // When called from Register, the bindings are already handed over, so only the prompts are
      // missing.
      eng::Log::ErrorF("input prompts of {0} skipped: the UI canvas does not exist yet", gameObject()->name());
      return;
    }
    eng::GameObject* made = GameUtil::Instantiate(&*uiParent, canvas->FreeParent()->transform());
    uiTraceReference = eng::Ref<eng::GameObject>(made);
    parent = made->transform();
  } else {
    parent = &*tipParent;
    parent->gameObject()->SetActive(true);
    // The old prompts go at the end of the frame; the new ones are made now.
    GameUtil::DestroyAllChildren(parent, false);
  }
  for (const InputEventDesc& desc : inputEventDescs) {
    GameUtil::Instantiate(&*tipPrefab, parent)->SetActionType(desc.Action);
  }
  if (gameSpace) GameLib::UIManager::Instance()->TraceTarget(traceTarget.get(), parent->gameObject()->GetComponent<eng::RectTransform>());
}

void InputRegisterHelper::DisableTip() {
  if (!gameSpace) {
    // The prompts stay under the hidden parent until the next EnableTip destroys them.
    tipParent->gameObject()->SetActive(false);
  } else if (eng::GameObject* made = uiTraceReference.get()) {
    eng::Destroy(made);
  }
}

}  // namespace InputNs
