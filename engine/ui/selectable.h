#pragma once
// Base of the UI controls a pointer or the event system can act on. It works out a visual state from what it is
// told (normal, highlighted while the pointer is over it, pressed while pressed, selected while the event system
// selects it, disabled while not interactable) and shows it through its transition: a colour tint of the target
// graphic (faded on unscaled time) or a swap of the target image's sprite.
//
// Interactable means its own flag and every canvas group above it allowing interaction.
#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace eng {

class Image;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
  Color selectedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  // Every state's colour is multiplied by it.
  float colorMultiplier = 1.0f;
  // Seconds a tint change takes.
  float fadeDuration = 0.1f;

  template <class V>
  void Visit(V& v) {
    v("normalColor", normalColor);
    v("highlightedColor", highlightedColor);
    v("pressedColor", pressedColor);
    v("selectedColor", selectedColor);
    v("disabledColor", disabledColor);
    v("colorMultiplier", colorMultiplier);
    v("fadeDuration", fadeDuration);
  }
};

// Sprites shown per state by a sprite swap; the normal state shows the image's own sprite.
struct SpriteState {
  Ref<Sprite> highlightedSprite;
  Ref<Sprite> pressedSprite;
  Ref<Sprite> selectedSprite;
  Ref<Sprite> disabledSprite;

  template <class V>
  void Visit(V& v) {
    v("highlightedSprite", highlightedSprite);
    v("pressedSprite", pressedSprite);
    v("selectedSprite", selectedSprite);
    v("disabledSprite", disabledSprite);
  }
};

enum class SelectableTransition { None, ColorTint, SpriteSwap, Animation };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  template <class V>
  void Visit(V& v) {
    VisitSelectable(v);
  }

  SelectableTransition transition = SelectableTransition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and the canvas groups above it.
  bool IsInteractable() const;
  // The target graphic when it is an image.
  Image* image() const;

  SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  template <class V>
  void VisitSelectable(V& v) {
    v("interactable", interactable_);
    v("transition", transition);
    v("colors", colors);
    v("spriteState", spriteState);
    v("targetGraphic", targetGraphic);
  }

  void OnEnable() override;
  void OnDisable() override;

  // Shows the state through the transition; `instant` skips the tint's fade.
  virtual void DoStateTransition(SelectionState state, bool instant);
  // Shows the state worked out from the pointer and the selection.
  void EvaluateAndTransitionToSelectionState();

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
};

}  // namespace eng
