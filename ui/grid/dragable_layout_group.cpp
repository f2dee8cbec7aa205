/*
 * Places children on grid slots and lets the user reorder them by dragging. The cached child list,
 * not the sibling order, decides who gets which slot, because the dragged child is made the last
 * sibling during a drag. OnDrag moves that child's list entry to the slot nearest the pointer and
 * re-places the others; OnEndDrag snaps it into its slot and sets its sibling index to match.
 */
#include "ui/grid/dragable_layout_group.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "util/extensions.h"

void DragableLayoutGroup::Start() {
  CacheChildren();
  UpdateChildrenPositions();
}

// Takes a snapshot in sibling order. Children without a RectTransform are left out, so they get no
// slot.
void DragableLayoutGroup::CacheChildren() {
  childObjects_.clear();
  for (const eng::Transform* child : transform()->children()) {
    if (auto* rect = child->gameObject()->GetComponent<eng::RectTransform>()) childObjects_.emplace_back(rect);
  }
}

void DragableLayoutGroup::UpdateChildrenPositions() {
  for (int i = 0; i < static_cast<int>(childObjects_.size()); ++i) {
    eng::RectTransform* child = childObjects_[static_cast<std::size_t>(i)].get();
    // The dragged child keeps following the pointer, while its list entry holds its slot open
    // among the others.
    if (child == nullptr || child == draggingObject_.get()) continue;
    const eng::Vector2 slot = GetPositionByIndex(i);
    child->SetLocalPosition({slot.x, slot.y, 0.0f});
  }
}

void DragableLayoutGroup::CalculateLayoutInputVertical() {
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. With a cell height of 100, a
  // spacing of 10 and no padding, the height is 330 - 10 = 320, as no gap follows the last row.
  // columns() must not be zero.
  const int rows = (transform()->childCount() + columns() - 1) / columns();
  const float height =
      (cellSize.y + spacing.y) * static_cast<float>(rows) + static_cast<float>(padding.vertical()) - spacing.y;
  SetLayoutInputForAxis(0.0f, height, -1.0f, 1);
}

int DragableLayoutGroup::GetNewIndex(eng::Vector2 localPoint) const {
  int best = 0;
  float nearest = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(childObjects_.size()); ++i) {
    const float distance = eng::Vector2::Distance(GetPositionByIndex(i), localPoint);
    // The strict comparison gives a tie to the lower index. An empty list yields 0.
    if (distance < nearest) {
      nearest = distance;
      best = i;
    }
  }
  return best;
}

bool DragableLayoutGroup::LocalPoint(const eng::PointerEventData& eventData, eng::Vector2& local) const {
  return eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform(), eventData.position,
                                                                       eventData.pressEventCamera(), local);
}

void DragableLayoutGroup::OnBeginDrag(eng::PointerEventData& eventData) {
  eng::Vector2 local;
  if (!LocalPoint(eventData, local)) return;
  for (int i = 0; i < static_cast<int>(childObjects_.size()); ++i) {
    eng::RectTransform* child = childObjects_[static_cast<std::size_t>(i)].get();
    // The first match in list order is grabbed, even if another child overlaps it.
    if (child == nullptr || !eng::RectTransformUtility::RectangleContainsScreenPoint(*child, eventData.position,
                                                                                     eventData.pressEventCamera())) {
      continue;
    }
    draggingObject_ = child;
    originalIndex_ = i;
    child->transform()->SetAsLastSibling();  // drawn on top
    const eng::Vector3 position = child->localPosition();
    // A child at (50, -20) grabbed at (60, -30) gives (-10, 10), which OnDrag adds to the pointer
    // so the child keeps its distance from it.
    offset_ = eng::Vector2(position.x, position.y) - local;
    return;
  }
}

void DragableLayoutGroup::OnDrag(eng::PointerEventData& eventData) {
  eng::RectTransform* dragged = draggingObject_.get();
  eng::Vector2 local;
  if (dragged == nullptr || !LocalPoint(eventData, local)) return;
  const eng::Vector2 at = local + offset_;
  dragged->SetLocalPosition({at.x, at.y, 0.0f});
  // Measured from the pointer itself, not from the child's shifted position.
  const int newIndex = GetNewIndex(local);
  if (newIndex == originalIndex_) return;
  GameLib::Extensions::MoveElement(&childObjects_, originalIndex_, newIndex);
  // Despite its name this holds the dragged child's current list index, so the next move starts
  // from the right entry.
  originalIndex_ = newIndex;
  UpdateChildrenPositions();
}

void DragableLayoutGroup::OnEndDrag(eng::PointerEventData&) {
  eng::RectTransform* dragged = draggingObject_.get();
  // Null when no child was grabbed or when it was destroyed during the drag; the reset drops such
  // a dead reference.
  if (dragged == nullptr) {
    draggingObject_.reset();
    return;
  }
  const eng::Vector2 slot = GetPositionByIndex(originalIndex_);
  dragged->SetLocalPosition({slot.x, slot.y, 0.0f});
  // Undoes the SetAsLastSibling made when the drag began.
  dragged->transform()->SetSiblingIndex(originalIndex_);
  draggingObject_.reset();
}
