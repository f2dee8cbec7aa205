/*
 * Adds this component to the input manager's controllers on enable and removes it on disable,
 * provided acitveEnable is set.
 */
#include "input/input_binding_list.h"

#include "input/input_manager.h"

namespace InputNs {

void InputBindingList::Register() { InputManager::Instance()->AddInputController(this); }

void InputBindingList::Unregister() { InputManager::Instance()->RemoveInputController(this); }

void InputBindingList::OnEnable() {
  if (acitveEnable) Register();
}

void InputBindingList::OnDisable() {
  // The flag is read again, so the calls pair up only if it has not changed since OnEnable.
  if (acitveEnable) Unregister();
}

}  // namespace InputNs
