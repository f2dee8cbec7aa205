#pragma once
// Feeds SDL2 events to the input devices, through the same queued state changes tests use:
//   keyboard   by scancode (the physical key), key repeats ignored;
//   mouse      position in pixels with y flipped to a bottom-left origin, buttons, wheel (SDL's notches);
//   gamepads   SDL game controllers with positional face buttons (south = A on Xbox pads, whatever the label);
//   joysticks  joysticks SDL does not know as game controllers: axes 0 and 1 as the stick, button 0 as the trigger;
//   touch      each finger in a touch slot, positions in pixels with y flipped to a bottom-left origin.
// Mouse events SDL synthesises from touches, and touches it synthesises from the mouse, are dropped.
// The devices it opens belong to the current engine and are closed when it goes.
union SDL_Event;

namespace eng {

class SdlInputBridge {
 public:
  // Starts SDL's game controller support; a failure is logged and the game goes on with keyboard, mouse and touch.
  static void Open();
  // Closes the controllers and joysticks it opened for the current engine, then SDL's game controller support.
  static void Close();
  // Returns whether the event was an input event it handled.
  static bool Handle(const SDL_Event& event);
};

}  // namespace eng
