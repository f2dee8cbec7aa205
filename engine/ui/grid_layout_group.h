#pragma once
// Lays the children out in a grid of equal cells, filled along the start axis from the start corner. The cell
// count per row or column is fixed by the constraint, or with Flexible as many as fit in the group's rectangle.
// The children take the cell size. A constraintCount below 1 counts as 1.
#include "engine/core/math/vector2.h"
#include "engine/ui/layout_group.h"

namespace eng {

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  template <class V>
  void Visit(V& v) {
    VisitLayoutGroup(v);
    v("startCorner", startCorner);
    v("startAxis", startAxis);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
  }

 protected:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  int count() const;
  // How many cells of `cell` plus `gap` fit in `space`; unbounded when a cell takes no room.
  static int CellsThatFit(float space, float cell, float gap);
  void SetCells();
};

}  // namespace eng
