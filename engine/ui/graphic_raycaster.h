#pragma once
// Lets the canvas on its object receive pointer events: it lists the graphics of that canvas under a screen point,
// topmost first, as the last layout pass drew them. Graphics whose raycastTarget is off are skipped, and so are
// those below a canvas group that does not block raycasts; a hit below a group that is not interactable is listed
// (it hides what lies under it) with `interactable` false.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_data.h"

namespace eng {

class Canvas;
class UISystem;

class GraphicRaycaster final : public Behaviour {
 public:
  template <class V>
  void Visit(V&) {}

  ~GraphicRaycaster() override;

  // Appends the hits at the event's position.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  // The root canvas of this raycaster's object.
  Canvas* canvas() const;
  // That canvas's UI camera (null without one).
  Camera* eventCamera() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  UISystem* system_ = nullptr;  // while enabled
};

}  // namespace eng
