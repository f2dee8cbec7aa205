/*
 * Connects on-screen controls to one shared virtual gamepad. Enabling and disabling count the
 * users of the device, which is added for the first and removed after the last. SendButton and
 * SendStick strip the layout prefix from controlPath, look for a pad control of that name and set
 * its value; a path that matches nothing is logged through ShouldReport.
 */
#include "engine/ui/on_screen_control.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/reset_hooks.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_control.h"
#include "engine/input/input_system.h"

namespace eng {

namespace {

constexpr std::string_view kGamepadPrefix = "<Gamepad>/";

struct VirtualPad {
  Gamepad* device = nullptr;
  int users = 0;
};

// The device belongs to the engine's input system, which goes with the engine: the count goes with it.
VirtualPad& Shared() {
  static VirtualPad pad;
  // The static initialiser registers the hook once, on the first call, however often the pad is
  // asked for.
  static const bool registered = (RegisterResetHook([] { pad = {}; }), true);
  (void)registered;
  return pad;
}

}  // namespace

Gamepad* OnScreenControl::VirtualGamepad() { return Shared().device; }

void OnScreenControl::OnEnable() {
  VirtualPad& pad = Shared();
  // With two controls enabled in turn the count goes 0, 1, 2 and the device is added just for the
  // first.
  if (pad.users++ == 0) pad.device = &InputSystem::AddDevice<Gamepad>();
  reportedPath_.reset();
}

void OnScreenControl::OnDisable() {
  // Must come before the device is given back: the release or centring is sent through the virtual
  // pad, which may be removed below.
  ResetControl();
  VirtualPad& pad = Shared();
  // A count the reset hook cleared has nothing left to give back.
  if (pad.users > 0 && --pad.users == 0) {
    InputSystem::RemoveDevice(*pad.device);
    pad.device = nullptr;
  }
}

bool OnScreenControl::ShouldReport() {
  // Compares with the last path reported, so changing controlPath to another bad path logs again.
  if (reportedPath_ == controlPath) return false;
  reportedPath_ = controlPath;
  return true;
}

std::string OnScreenControl::ControlName() {
  // "<Gamepad>/buttonSouth" becomes "buttonSouth". A bare prefix gives an empty name, which the
  // senders ignore without a log.
  if (controlPath.starts_with(kGamepadPrefix)) return controlPath.substr(kGamepadPrefix.size());
  if (ShouldReport()) Log::ErrorF("on-screen control {0}: \"{1}\" is no gamepad control path", name(), controlPath);
  return {};
}

void OnScreenControl::SendButton(bool down) {
  Gamepad* pad = VirtualGamepad();
  // Resolved before the pad is checked, so a path with the wrong prefix is logged even while there
  // is no pad.
  const std::string control = ControlName();
  if (!pad || control.empty()) return;
  for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
    if (pad->button(static_cast<GamepadButton>(b)).name() != control) continue;
    pad->SetButton(static_cast<GamepadButton>(b), down);
    return;
  }
  // A trigger pressed by a finger is pulled all the way.
  if (control == pad->leftTrigger().name()) return pad->SetLeftTrigger(down ? 1.0f : 0.0f);
  if (control == pad->rightTrigger().name()) return pad->SetRightTrigger(down ? 1.0f : 0.0f);
  if (ShouldReport()) Log::ErrorF("on-screen control {0}: the gamepad has no button \"{1}\"", name(), control);
}

void OnScreenControl::SendStick(Vector2 value) {
  Gamepad* pad = VirtualGamepad();
  const std::string control = ControlName();
  if (!pad || control.empty()) return;
  for (GamepadStick s : {GamepadStick::Left, GamepadStick::Right}) {
    if (pad->stick(s).name() != control) continue;
    pad->SetStick(s, value);
    return;
  }
  if (ShouldReport()) Log::ErrorF("on-screen control {0}: the gamepad has no stick \"{1}\"", name(), control);
}

}  // namespace eng
