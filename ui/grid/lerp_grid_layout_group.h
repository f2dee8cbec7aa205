#pragma once
// A grid whose children glide towards their slots every frame (a fifth of the way per 0.04 s) instead of being
// placed by the layout passes.
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/object.h"
#include "ui/grid/slot_grid_layout_group.h"

namespace eng {
class RectTransform;
}  // namespace eng

class LerpGridLayoutGroup : public SlotGridLayoutGroup {
 public:
  template <class V>
  void Visit(V& v) {
    VisitSlotGrid(v);
  }

  // Farther than 30 units from its slot; false for an index that is not one of the collected children.
  bool IsChildLerpping(int childIndex) const;

  void CacheTargetPositions();
  // Moves each child that still exists towards its slot.
  void DoLayout();

 protected:
  void Start() override { CacheTargetPositions(); }
  void Update() override { DoLayout(); }
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CacheTargetPositions(); }
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}

 private:
  // The slot of each collected child, in anchored coordinates.
  std::vector<eng::Vector2> targetPositions_;
  // The layout children the targets were taken for, held weakly so a destroyed one is passed over.
  std::vector<eng::Ref<eng::RectTransform>> children_;
};
