#pragma once
// An on-screen stick: the knob this component sits on follows the pointer that pressed it, up to movementRange
// from its rest position in its parent's units, and feeds that offset over movementRange to a gamepad stick
// ("<Gamepad>/leftStick"). Released, it springs back to rest and centres the stick.
#include "engine/core/math/vector2.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/on_screen_control.h"

namespace eng {

class RectTransform;

class OnScreenStick final : public OnScreenControl,
                            public IPointerDownHandler,
                            public IDragHandler,
                            public IPointerUpHandler {
 public:
  float movementRange = 50.0f;

  template <class V>
  void Visit(V& v) {
    VisitControl(v);
    v("movementRange", movementRange);
  }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  void Start() override;
  void ResetControl() override;

 private:
  // The pointer in the parent rectangle's space; false when there is no parent rectangle or the point misses it.
  bool LocalPoint(const PointerEventData& eventData, Vector2& local) const;
  RectTransform& Rect() const;

  Vector2 rest_;
  Vector2 pointerDown_;
  bool held_ = false;
};

}  // namespace eng
