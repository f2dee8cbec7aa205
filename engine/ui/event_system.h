#pragma once
// The scene's event system: the current selection and the UI's raycasts. Pointer events come from the mouse and
// the touchscreen in the frame's Input stage, right after the input system's update, against the previous frame's
// layout (see UISystem), followed by keyboard and gamepad navigation and Submit (see NavigationInput); the current
// event system is the first enabled one, in creation order. Without one, the UI receives no pointer events.
//
// A press selects the nearest object up the hierarchy of the pressed object that handles selection (or clears the
// selection when none does); a click needs the release over the object that took the press. A drag begins once
// the pressed pointer has moved pixelDragThreshold pixels from the press; when another object than the pressed one
// takes the drag, the pressed one gets its pointer up then and no click.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_data.h"

namespace eng {

class UISystem;

class EventSystem final : public Behaviour {
 public:
  template <class V>
  void Visit(V& v) {
    v("firstSelectedGameObject", firstSelectedGameObject);
    v("pixelDragThreshold", pixelDragThreshold);
  }

  ~EventSystem() override;

  // Selected when the event system starts.
  Ref<GameObject> firstSelectedGameObject;
  // Screen pixels a pressed pointer moves from its press before a drag begins.
  int pixelDragThreshold = 10;

  // Null when no event system is enabled.
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Sends deselect to the current selection, then select to `selected` (null clears the selection). Ignored while a
  // select or deselect handler of this event system is running.
  void SetSelectedGameObject(GameObject* selected);
  bool alreadySelecting() const { return selecting_; }

  // Every graphic under the event's position on every enabled raycaster's canvas, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // Whether the pointer (-1: the mouse) was over a UI object at the last pointer processing.
  bool IsPointerOverGameObject(int pointerId = -1) const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  UISystem* system_ = nullptr;  // while enabled
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

}  // namespace eng
