/*
 * Keeps this object registered with the UI system between OnEnable and OnDisable, and answers a
 * pointer query by passing its root canvas and the event position to that system, which receives
 * the results list.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng {

GraphicRaycaster::~GraphicRaycaster() {
  // OnDisable clears system_, so an object disabled before its destruction does not unregister
  // twice.
  if (system_) system_->RemoveRaycaster(*this);
}

void GraphicRaycaster::OnEnable() {
  system_ = &UISystem::Current();
  system_->AddRaycaster(*this);
}

void GraphicRaycaster::OnDisable() {
  if (system_) system_->RemoveRaycaster(*this);
  system_ = nullptr;
}

Canvas* GraphicRaycaster::canvas() const {
  const RectTransform* rect = GetComponent<RectTransform>();
  return rect ? rect->rootCanvas() : nullptr;
}

Camera* GraphicRaycaster::eventCamera() const {
  const Canvas* root = canvas();
  return root ? root->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  const Canvas* root = canvas();
  if (!root || !isActiveAndEnabled()) return;
  UISystem::Current().RaycastCanvas(*root, eventData.position, this, results);
}

}  // namespace eng
