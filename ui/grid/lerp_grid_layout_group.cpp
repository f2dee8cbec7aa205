/*
 * Eases children towards their grid slots. The layout passes only refresh two parallel lists,
 * children and targets, and the per-frame update moves each child by a share of its remaining
 * distance.
 */
#include "ui/grid/lerp_grid_layout_group.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

void LerpGridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CacheTargetPositions();
}

void LerpGridLayoutGroup::CacheTargetPositions() {
  targetPositions_.clear();
  children_.clear();
  for (eng::RectTransform* child : rectChildren()) {
    // The number of targets so far is the next slot index, so it must be read before the push.
    targetPositions_.push_back(GetPositionByIndex(static_cast<int>(targetPositions_.size())));
    children_.emplace_back(child);
  }
}

void LerpGridLayoutGroup::DoLayout() {
  // A frame of 0.04 s gives 0.2, so a child 100 units away is 80 away afterwards.
  const float t = eng::Time::deltaTime() * 5.0f;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    eng::RectTransform* child = children_[i].get();
    if (child == nullptr) continue;
    child->SetAnchoredPosition(eng::Vector2::Lerp(child->anchoredPosition(), targetPositions_[i], t));
  }
}

bool LerpGridLayoutGroup::IsChildLerpping(int childIndex) const {
  if (childIndex < 0 || childIndex >= static_cast<int>(children_.size()) || childIndex >= transform()->childCount()) {
    return false;
  }
  const eng::RectTransform* child = children_[static_cast<std::size_t>(childIndex)].get();
  if (child == nullptr) return false;
  return eng::Vector2::Distance(child->anchoredPosition(), targetPositions_[static_cast<std::size_t>(childIndex)]) >
         30.0f;
}
