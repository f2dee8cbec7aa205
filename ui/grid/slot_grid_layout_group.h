#pragma once
// What the game's two grid groups share: `constraintCount` columns of cells filled row by row from the top-left,
// slot i at x = (cellSize.x + spacing.x) · column + left, y = −(top + (cellSize.y + spacing.y) · row).
#include <algorithm>

#include "engine/core/math/vector2.h"
#include "engine/ui/layout_group.h"

class SlotGridLayoutGroup : public eng::LayoutGroup {
 public:
  eng::Vector2 cellSize{100.0f, 100.0f};
  eng::Vector2 spacing{10.0f, 10.0f};
  // At least 1: a scene file with less fails to load, and code that sets less gets one column.
  int constraintCount = 3;

  eng::Vector2 GetPositionByIndex(int index) const;

 protected:
  template <class V>
  void VisitSlotGrid(V& v) {
    VisitLayoutGroup(v);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("constraintCount", constraintCount);
    if constexpr (requires { v.context().Fail(""); }) {
      if (constraintCount < 1) v.context().Fail("constraintCount must be at least 1");
    }
  }

  int columns() const { return std::max(1, constraintCount); }
};
