#pragma once
// Keyboard and gamepad use of the UI, through the "UI" map's "Navigate" and "Submit" actions of the program's
// action asset. The UI keeps its own copy of the asset with only those two actions enabled, so menus answer keys
// and pads whatever maps the game enables or disables.
//
// Each frame, after the pointers, with the current event system:
// - Navigate gives a direction: the stronger axis of its value once it reaches kMoveDeadzone. A new direction
//   moves at once; held, it moves again after kRepeatDelay, then every kRepeatRate seconds (unscaled time).
// - A move without a usable selection (none, gone, inactive, not interactable, or not the topmost hit at its own
//   centre) selects the first target of the screen on top; with one, it selects the nearest target in that
//   direction and stays put when there is none (see navigation_targets.h).
// - A Submit press on a usable selection clicks it, through the same click handlers a pointer click reaches.
#include <memory>

#include "engine/core/math/vector2.h"
#include "engine/input/input_action.h"

namespace eng {

class EventSystem;
class InputActionAsset;

class NavigationInput {
 public:
  NavigationInput();
  ~NavigationInput();
  NavigationInput(const NavigationInput&) = delete;
  NavigationInput& operator=(const NavigationInput&) = delete;

  // Nothing happens without an event system.
  void Process(EventSystem* eventSystem);

  static constexpr float kMoveDeadzone = 0.5f;
  static constexpr float kRepeatDelay = 0.5f;
  static constexpr float kRepeatRate = 0.1f;

 private:
  // Builds the actions on first use; false (logged once) when the asset lacks them.
  bool Ready();
  void OnSubmit(const InputAction::CallbackContext& context);
  // Whether the held direction is due to move the selection this frame.
  bool MoveDue(Vector2 direction);
  void Move(EventSystem& eventSystem, Vector2 direction);
  void Submit(EventSystem& eventSystem);

  std::unique_ptr<InputActionAsset> asset_;
  InputAction* navigate_ = nullptr;
  InputAction* submit_ = nullptr;
  bool unavailable_ = false;
  int submitPresses_ = 0;
  Vector2 heldDirection_;
  int movesWhileHeld_ = 0;
  float lastMoveTime_ = 0.0f;
};

}  // namespace eng
