#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_system.h"

namespace eng {

CanvasGroup::~CanvasGroup() {
  if (UISystem* system = UISystem::Existing()) system->MarkStructureChanged();
}

void CanvasGroup::OnEnable() { UISystem::Current().MarkStructureChanged(); }

void CanvasGroup::OnDisable() {
  if (UISystem* system = UISystem::Existing()) system->MarkStructureChanged();
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  Effect effect;
  for (const Transform* t = object.transform(); t; t = t->parent()) {
    const CanvasGroup* group = t->gameObject()->GetComponent<CanvasGroup>();
    if (!group || !group->isActiveAndEnabled()) continue;
    effect.alpha *= group->alpha;
    effect.interactable = effect.interactable && group->interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
    if (group->ignoreParentGroups) break;
  }
  return effect;
}

}  // namespace eng
