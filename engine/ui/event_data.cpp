/*
 * Looks up the event cameras through the raycaster stored in the current or press hit, null when
 * the hit has none.
 */
#include "engine/ui/event_data.h"

#include "engine/ui/graphic_raycaster.h"

namespace eng {

Camera* PointerEventData::enterEventCamera() const {
  const GraphicRaycaster* module = pointerCurrentRaycast.module.get();
  return module ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  const GraphicRaycaster* module = pointerPressRaycast.module.get();
  return module ? module->eventCamera() : nullptr;
}

}  // namespace eng
