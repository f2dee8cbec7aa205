/*
 * Scrolls by changing the content's anchored position. Reading and setting a normalised position
 * both start from ReadBounds, which expresses view and content as boxes in the content's parent
 * space, the space the anchored position moves in, so differences between boxes can be added to it
 * directly. Dragging skips the boxes and adds the pointer's delta, gated by a flag held from begin
 * to end of the drag.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace eng {
namespace {

// The rectangle's corners as a box in `space` (null: world space).
void BoxIn(const RectTransform& rect, const Transform* space, Vector2& min, Vector2& max) {
  // The first corner seeds both outputs, so callers need not initialise them. Taking all four
  // corners covers rectangles that are rotated in this space.
  bool first = true;
  for (const Vector3& corner : rect.GetWorldCorners()) {
    const Vector3 local = space ? space->InverseTransformPoint(corner) : corner;
    const Vector2 point(local.x, local.y);
    min = first ? point : Vector2(std::min(min.x, point.x), std::min(min.y, point.y));
    max = first ? point : Vector2(std::max(max.x, point.x), std::max(max.y, point.y));
    first = false;
  }
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* set = viewport.get()) return set;
  return GetComponent<RectTransform>();
}

bool ScrollRect::ReadBounds(Bounds& bounds) const {
  const RectTransform* moved = content.get();
  const RectTransform* view = viewRect();
  if (!moved || !view) return false;
  const Transform* space = moved->transform()->parent();
  BoxIn(*view, space, bounds.viewMin, bounds.viewMax);
  BoxIn(*moved, space, bounds.contentMin, bounds.contentMax);
  return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  Bounds b;
  if (!ReadBounds(b)) return 0.0f;
  const float viewSize = b.viewMax[axis] - b.viewMin[axis];
  const float contentSize = b.contentMax[axis] - b.contentMin[axis];
  const float viewMin = b.viewMin[axis];
  const float contentMin = b.contentMin[axis];
  // This also keeps the division below from a zero or negative divisor.
  if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
  // A view from 0 to 100 over content from -150 to 150 gives 150 / 200 = 0.75.
  return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  Bounds b;
  if (!ReadBounds(b)) return;
  const float hidden = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
  // The inverse of the reading: 0.75 with 200 hidden puts the content's lower edge 150 below the
  // view's. The value is not clamped, so one outside 0 to 1 moves the content past the view's
  // edge.
  const float wantedMin = b.viewMin[axis] - value * hidden;
  const float shift = wantedMin - b.contentMin[axis];
  RectTransform& moved = *content;
  Vector2 position = moved.anchoredPosition();
  position[axis] += shift;
  moved.SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled()) return;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  // Requiring the flag ignores drags that began with another button or while this was disabled.
  if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled()) return;
  RectTransform* moved = content.get();
  if (!moved) return;
  // The pointer's screen delta in the content's parent space.
  const Transform* space = moved->transform()->parent();
  const Vector3 worldDelta(eventData.delta.x, eventData.delta.y, 0.0f);
  // Transformed as a vector, so the parent's position has no effect but its scale does: under a
  // scale of 2, 10 pixels become 5 units.
  const Vector3 local = space ? space->InverseTransformVector(worldDelta) : worldDelta;
  Vector2 position = moved->anchoredPosition();
  if (horizontal) position.x += local.x;
  if (vertical) position.y += local.y;
  moved->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  // Enabled state is not checked here, so a drag still ends if the component was disabled midway.
  if (eventData.button != PointerButton::Left) return;
  dragging_ = false;
}

}  // namespace eng
