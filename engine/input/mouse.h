#pragma once
// The mouse: position in screen pixels with the origin bottom-left, three buttons and the scroll wheel.
#include <string>

#include "engine/input/input_device.h"

namespace eng {

enum class MouseButton { Left, Right, Middle };

class Mouse : public InputDevice {
 public:
  static constexpr const char* kLayout = "Mouse";

  explicit Mouse(std::string name = kLayout);

  // The system's mouse.
  static Mouse& current();

  const InputControl& position() const { return *position_; }
  // The wheel movement of the current frame, in notches (SDL's units): it returns to zero at the first input
  // update after the one that delivered it.
  const InputControl& scroll() const { return *scroll_; }
  const InputControl& button(MouseButton button) const;

  // Queued, as every device change.
  void SetPosition(Vector2 position);
  void Press(MouseButton b) { SetButton(b, true); }
  void Release(MouseButton b) { SetButton(b, false); }
  void SetButton(MouseButton button, bool down);
  // Adds to the frame's wheel movement.
  void Scroll(Vector2 delta);

 private:
  void AfterUpdate() override;

  InputControl* position_;
  InputControl* scroll_;
  InputControl* left_;
  InputControl* right_;
  InputControl* middle_;
};

}  // namespace eng
