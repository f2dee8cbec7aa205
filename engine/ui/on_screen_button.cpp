/*
 * Passes pointer presses on as button states and remembers a held press, so that a reset releases
 * just what was pressed.
 */
#include "engine/ui/on_screen_button.h"

namespace eng {

void OnScreenButton::OnPointerDown(PointerEventData& eventData) {
  (void)eventData;
  pressed_ = true;
  SendButton(true);
}

void OnScreenButton::OnPointerUp(PointerEventData& eventData) {
  (void)eventData;
  pressed_ = false;
  SendButton(false);
}

void OnScreenButton::ResetControl() {
  if (pressed_) SendButton(false);
  pressed_ = false;
}

}  // namespace eng
