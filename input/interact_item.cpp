#include "input/interact_item.h"

#include "engine/core/transform.h"
#include "input/actor_interact_manager.h"

namespace InputNs {

eng::Vector3 InteractItem::CheckPoint() const { return transform()->position(); }

void InteractItem::OnActorEnter(IInteractActor* actor) {
  (void)actor;
  inputRegisterHelper->Register();
}

void InteractItem::OnActorExit(IInteractActor* actor) {
  (void)actor;
  inputRegisterHelper->Unregister();
}

// Instance is null outside play mode (it logs why).
void InteractItem::Regist() {
  if (ActorInteractManager* manager = ActorInteractManager::Instance()) manager->RegistInteractItem(this);
}

// A disable hook may run while the world is torn down, after the manager is gone: it never makes a new one.
void InteractItem::Unregist() {
  if (ActorInteractManager* manager = ActorInteractManager::Existing()) manager->UnregistInteractItem(this);
}

}  // namespace InputNs
