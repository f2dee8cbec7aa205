#pragma once
// Base of the on-screen touch controls: each feeds one control of a virtual gamepad, named by a path such as
// "<Gamepad>/buttonSouth" or "<Gamepad>/leftStick", so bindings to gamepad paths work from the screen. The virtual
// pad is one device shared by every enabled on-screen control: connected when the first enables, removed when the
// last disables.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"

namespace eng {

class Gamepad;

class OnScreenControl : public Behaviour {
 public:
  // "<Gamepad>/" followed by a button's, trigger's or stick's name on the gamepad layout.
  std::string controlPath;

  // The shared virtual pad; null while no on-screen control is enabled.
  static Gamepad* VirtualGamepad();

 protected:
  template <class V>
  void VisitControl(V& v) {
    v("controlPath", controlPath);
  }

  void OnEnable() override;
  void OnDisable() override;

  // Feed the control the path names; a path naming no pad control is logged once and feeds nothing.
  void SendButton(bool down);
  void SendStick(Vector2 value);
  // Back to rest (released, centred) when the control goes away mid-press.
  virtual void ResetControl() = 0;

 private:
  // The control's name after the layout part; empty (and logged) when the path is not a gamepad path.
  std::string ControlName();

  // Once per bad path (and per enable), not on every touch.
  bool ShouldReport();

  std::optional<std::string> reportedPath_;
};

}  // namespace eng
