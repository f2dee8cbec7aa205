/*
 * Moves a knob with the pointer and reports its offset as a stick value. A press records where the
 * pointer went down, drags measure from that point, and a release or disable returns both knob and
 * stick to rest.
 */
#include "engine/ui/on_screen_stick.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace eng {

// Later drags set the position from this value, so clamping never accumulates.
void OnScreenStick::Start() { rest_ = Rect().anchoredPosition(); }

RectTransform& OnScreenStick::Rect() const { return *gameObject()->GetComponent<RectTransform>(); }

bool OnScreenStick::LocalPoint(const PointerEventData& eventData, Vector2& local) const {
  const RectTransform* own = gameObject()->GetComponent<RectTransform>();
  const RectTransform* parentRect = own ? own->parentRect() : nullptr;
  return parentRect && RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, eventData.position,
                                                                                eventData.pressEventCamera(), local);
}

void OnScreenStick::OnPointerDown(PointerEventData& eventData) {
  // When the point cannot be converted the press is not held, and later drags and the release do
  // nothing.
  held_ = LocalPoint(eventData, pointerDown_);
}

void OnScreenStick::OnDrag(PointerEventData& eventData) {
  Vector2 local;
  if (!held_ || movementRange <= 0.0f || !LocalPoint(eventData, local)) return;
  // Measured from the press point, so the knob does not jump to the pointer. With a range of 50, a
  // drag of (100, 0) is clamped to (50, 0) and sent as (1, 0).
  const Vector2 offset = Vector2::ClampMagnitude(local - pointerDown_, movementRange);
  Rect().SetAnchoredPosition(rest_ + offset);
  SendStick(offset / movementRange);
}

void OnScreenStick::OnPointerUp(PointerEventData& eventData) {
  (void)eventData;
  ResetControl();
}

void OnScreenStick::ResetControl() {
  // Runs on release and on disable; the flag keeps the second call from moving the knob again.
  if (!held_) return;
  held_ = false;
  Rect().SetAnchoredPosition(rest_);
  SendStick(Vector2::zero());
}

}  // namespace eng
