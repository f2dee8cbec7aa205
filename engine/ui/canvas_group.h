#pragma once
// Fades and gates a whole UI subtree: alpha multiplies the colours of every graphic below (nested groups
// multiply), interactable off makes every object below unresponsive to pointer and selection events, and blocks
// raycasts off lets the pointer through the graphics below (down to what lies under them). A group stops
// counting the groups above it with ignoreParentGroups. Read by the UI's layout pass, so changes show in the
// frame's drawing and in the next frame's pointer events.
#include "engine/core/component.h"

namespace eng {

class GameObject;

class CanvasGroup final : public Behaviour {
 public:
  template <class V>
  void Visit(V& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
  }

  ~CanvasGroup() override;

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the enabled groups on `object` and above it allow, as of now.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const GameObject& object);
  // Folds this group's own settings into `effect`.
  void ApplyTo(Effect& effect) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
