/*
 * Folds the canvas groups on an object and its ancestors into one alpha and two gates, and reports
 * a structure change to the UI system when a group is enabled, disabled or destroyed.
 */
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
    group->ApplyTo(effect);
    // Checked after the fold, so the group itself still counts: alpha 0.5 here under 0.4 gives
    // 0.5, not 0.2.
    if (group->ignoreParentGroups) break;
  }
  return effect;
}

void CanvasGroup::ApplyTo(Effect& effect) const {
  effect.alpha *= alpha;
  effect.interactable = effect.interactable && interactable;
  effect.blocksRaycasts = effect.blocksRaycasts && blocksRaycasts;
}

}  // namespace eng
