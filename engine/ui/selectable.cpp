/*
 * Turns pointer, selection and interactable changes into one visual state and shows it. The event
 * handlers only record a flag and then ask for an evaluation, which derives the state afresh from
 * the flags and passes it to DoStateTransition. Enabling and disabling call that transition
 * directly and instantly, since evaluation does nothing on an inactive component.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace eng {

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  // The flag changes before the selection is dropped, so an evaluation run by a deselect event
  // already yields Disabled.
  interactable_ = value;
  if (!interactable_) {
    EventSystem* events = EventSystem::current();
    if (events && events->currentSelectedGameObject() == gameObject()) events->SetSelectedGameObject(nullptr);
  }
  if (isActiveAndEnabled()) EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::EffectOn(*gameObject()).interactable; }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

SelectionState Selectable::currentSelectionState() const {
  // The order sets the precedence where several flags hold: a control both selected and under the
  // pointer shows Selected, and pressing it shows Pressed.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnEnable() {
  const EventSystem* events = EventSystem::current();
  // OnDisable cleared this flag, so it is read back from the event system in case the object is
  // selected now.
  hasSelection_ = events && events->currentSelectedGameObject() == gameObject();
  DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
  // Cleared so that a later enable does not start from an old hover or press.
  pointerInside_ = false;
  pointerDown_ = false;
  hasSelection_ = false;
  // Normal is given outright because the computed state could be Disabled; this leaves the graphic
  // with its normal tint or without a swapped sprite.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  pointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // Only this and OnDisable clear the press; the pointer leaving does not, so a control held down
  // stays Pressed with the pointer outside it.
  pointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // The handlers have stored their flag by now, so only the visual change is skipped.
  if (!isActiveAndEnabled()) return;
  DoStateTransition(currentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  switch (transition) {
    case SelectableTransition::ColorTint: {
      Graphic* graphic = targetGraphic.get();
      if (!graphic) return;
      Color tint = colors.normalColor;
      switch (state) {
        case SelectionState::Normal: tint = colors.normalColor; break;
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Selected: tint = colors.selectedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
      }
      // The multiplier scales the tint before the fade, and a duration of 0 stands for an instant
      // change.
      graphic->FadeTintTo(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration);
      return;
    }
    case SelectableTransition::SpriteSwap: {
      Image* target = image();
      if (!target) return;
      // Left empty for Normal, which removes the override and lets the image's own sprite show. A
      // state with no sprite assigned ends up the same way.
      Ref<Sprite> shown;
      switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: shown = spriteState.highlightedSprite; break;
        case SelectionState::Pressed: shown = spriteState.pressedSprite; break;
        case SelectionState::Selected: shown = spriteState.selectedSprite; break;
        case SelectionState::Disabled: shown = spriteState.disabledSprite; break;
      }
      target->overrideSprite = shown;
      return;
    }
    case SelectableTransition::None:
    case SelectableTransition::Animation:
      return;
  }
}

}  // namespace eng
