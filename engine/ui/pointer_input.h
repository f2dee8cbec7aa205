#pragma once
// The pointers of the UI: the mouse (id -1, once it has moved or been pressed) and each finger slot of the current
// touchscreen (ids 0..9, while down and in the frame it lifts). Each frame, for each pointer: the topmost hit of the
// event system's raycast becomes what the pointer is over (nothing when that hit is not interactable); pointer
// exit and enter go to the objects left and entered, up to their common ancestor; then a press sends pointer down
// (to the nearest handler up the hierarchy) and selects the nearest select handler (or clears the selection), and
// a release sends pointer up to the pressed object and a click when the pointer is still over it. A finger's
// pointer exits when it lifts. Presses and releases are read as the device state changes between frames.
#include <map>
#include <vector>

#include "engine/ui/event_data.h"

namespace eng {

class EventSystem;
class UISystem;

class PointerInput {
 public:
  explicit PointerInput(UISystem& system) : system_(&system) {}

  // Nothing happens without an event system.
  void Process(EventSystem* eventSystem);
  // The pointer as last processed; null when it is not tracked.
  const PointerEventData* Find(int pointerId) const;

  // Seconds within which a second press on the same object counts as a double click.
  static constexpr float kDoubleClickTime = 0.3f;

 private:
  struct Pointer {
    PointerEventData data;
    bool down = false;
    bool seen = false;
    Ref<GameObject> lastPress;  // for double clicks
  };

  void ProcessPointer(EventSystem& eventSystem, Pointer& pointer, Vector2 position, bool down);
  void EnterAndExit(Pointer& pointer, GameObject* entered);
  void Press(EventSystem& eventSystem, Pointer& pointer, GameObject* target);
  void Release(Pointer& pointer, GameObject* target);
  void Drag(EventSystem& eventSystem, Pointer& pointer);

  UISystem* system_;
  std::map<int, Pointer> pointers_;
  std::vector<RaycastResult> hits_;
  bool mouseUsed_ = false;
};

}  // namespace eng
