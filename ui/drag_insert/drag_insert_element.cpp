/*
 * Turns pointer drags into movement and bus events. The begin handler stores the grab offset, each
 * drag event refreshes the stored pointer position, and Update places the element from the two
 * every frame.
 */
#include "ui/drag_insert/drag_insert_element.h"

#include "core/cache/data_cache_manager.h"
#include "core/event/event_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui/drag_insert/drag_insert_event.h"
#include "ui/drag_insert/ui_camera.h"

namespace GameLib::UI {

using EventManageNs::EventManager;

bool DragInsertElement::EditAllowed() {
  bool edit = false;
  DataCacheManager::Instance()->GetValue<bool>(edit, DataCacheManager::EDITDECK);
  return edit;
}

void DragInsertElement::OnBeginDrag(eng::PointerEventData& eventData) {
  if (!EditAllowed()) return;
  isDragging_ = true;
  pointer_ = eventData.position;
  // The offset is in screen units: an element at (100, 50) grabbed at (110, 45) gives (-10, 5), so
  // adding it to the pointer gives (100, 50) again and the element does not jump when grabbed.
  dragOffset_ =
      eng::RectTransformUtility::WorldToScreenPoint(CurrentUICamera(), transform()->position()) - eventData.position;
  EventManager::TriggerEvent(this, DragInsertEvent::OnBeginDrag, this, eventData);
}

void DragInsertElement::OnDrag(eng::PointerEventData& eventData) {
  if (!EditAllowed()) return;
  pointer_ = eventData.position;
  EventManager::TriggerEvent(this, DragInsertEvent::OnDrag, this, eventData);
}

void DragInsertElement::OnEndDrag(eng::PointerEventData& eventData) {
  if (!EditAllowed()) return;
  // Cleared before the event is raised, because the group's drop handler starts a glide, and
  // StartTracing ignores an element that is still being dragged.
  isDragging_ = false;
  EventManager::TriggerEvent(this, DragInsertEvent::OnEndDrag, this, eventData);
}

void DragInsertElement::Update() {
  if (!isDragging_) return;
  const eng::RectTransform* rect = GetComponent<eng::RectTransform>();
  const eng::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (parent == nullptr) return;
  eng::Vector2 local;
  // Converted against the parent's rectangle, since a local position is relative to the parent. If
  // the conversion fails, the element keeps its position for this frame.
  if (eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, pointer_ + dragOffset_, CurrentUICamera(),
                                                                    local)) {
    transform()->SetLocalPosition({local.x, local.y, 0.0f});
  }
}

}  // namespace GameLib::UI
