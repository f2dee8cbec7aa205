#pragma once
// An on-screen button: held down while a pointer presses it, feeding a gamepad button ("<Gamepad>/buttonSouth") or
// pulling a trigger ("<Gamepad>/leftTrigger") all the way.
#include "engine/ui/event_handlers.h"
#include "engine/ui/on_screen_control.h"

namespace eng {

class OnScreenButton final : public OnScreenControl, public IPointerDownHandler, public IPointerUpHandler {
 public:
  template <class V>
  void Visit(V& v) {
    VisitControl(v);
  }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  void ResetControl() override;

 private:
  bool pressed_ = false;
};

}  // namespace eng
