/*
 * Works out how many columns and rows the children need, reports the size that takes, then places
 * equal cells. The horizontal input pass has to come first, since its base call collects the
 * children that count() and the later passes use. The horizontal placement pass only settles
 * sizes; SetCells, run from the vertical one, positions both axes.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace eng {
namespace {

// Rounds up: 7 children at 3 per line give 2 + 1 = 3 lines. Testing the remainder, instead of
// adding per - 1 first, cannot overflow when per is INT_MAX, which CellsThatFit can return.
int CeilDiv(int count, int per) { return count / per + (count % per > 0 ? 1 : 0); }

}  // namespace

int GridLayoutGroup::count() const { return static_cast<int>(rectChildren().size()); }

int GridLayoutGroup::CellsThatFit(float space, float cell, float gap) {
  if (cell + gap <= 0.0f) return INT_MAX;
  // n cells have only n - 1 gaps, so one gap is added to the space: 320 with cells of 100 and gaps
  // of 10 gives 330 / 110 = 3. The 0.001 keeps rounding error from losing a cell that fits
  // exactly. Clamping before the cast gives at least one cell and stays within int.
  const double fit = std::floor((static_cast<double>(space) + gap + 0.001) / (cell + gap));
  return static_cast<int>(std::clamp(fit, 1.0, static_cast<double>(INT_MAX)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int fixed = std::max(1, constraintCount);
  int minColumns = 1;
  int preferredColumns = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      minColumns = preferredColumns = fixed;
      break;
    case Constraint::FixedRowCount:
      minColumns = preferredColumns = std::max(1, CeilDiv(count(), fixed));
      break;
    case Constraint::Flexible:
      // Prefers a nearly square grid: 10 children give ceil(3.16) = 4 columns, while the minimum
      // stays at one column.
      preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count())))));
      break;
  }
  const auto width = [&](int columns) {
    // Each column brings a spacing and the last one is taken off again: padding 20, cells of 100,
    // spacing 5 and 3 columns give 20 + 315 - 5 = 330.
    return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(columns) -
           spacing.x;
  };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int fixed = std::max(1, constraintCount);
  int rows = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      rows = CeilDiv(count(), fixed);
      break;
    case Constraint::FixedRowCount:
      rows = fixed;
      break;
    case Constraint::Flexible: {
      // Rows depend on the width the group has at this moment: where 3 columns fit, 7 children
      // need 3 rows.
      const float width = rectTransform()->rect().width - static_cast<float>(padding.horizontal());
      rows = CeilDiv(count(), CellsThatFit(width, cellSize.x, spacing.x));
      break;
    }
  }
  const float height =
      static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
  SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // Sizes first; the positions need both axes and are set with the vertical pass.
  for (RectTransform* child : rectChildren()) {
    SetChildAlongAxis(*child, 0, 0.0f, cellSize.x);
    SetChildAlongAxis(*child, 1, 0.0f, cellSize.y);
  }
}

void GridLayoutGroup::SetLayoutVertical() { SetCells(); }

void GridLayoutGroup::SetCells() {
  const int n = count();
  // With n at 0 the clamps below would have an upper bound under their lower bound of 1, which
  // std::clamp does not allow.
  if (n == 0) return;
  const int fixed = std::max(1, constraintCount);
  const Rect area = rectTransform()->rect();
  int cellsX = 1;
  int cellsY = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      cellsX = fixed;
      if (n > cellsX) cellsY = CeilDiv(n, cellsX);
      break;
    case Constraint::FixedRowCount:
      cellsY = fixed;
      if (n > cellsY) cellsX = CeilDiv(n, cellsY);
      break;
    case Constraint::Flexible:
      cellsX = CellsThatFit(area.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
      cellsY = CellsThatFit(area.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
      break;
  }
  const bool horizontal = startAxis == Axis::Horizontal;
  const int perMainAxis = horizontal ? cellsX : cellsY;
  const int linesNeeded = CeilDiv(n, perMainAxis);
  // Alignment uses the occupied cells, not the possible ones: 2 children where 3 columns fit make
  // a block 2 columns wide.
  const int usedX = horizontal ? std::clamp(cellsX, 1, n) : std::clamp(cellsX, 1, linesNeeded);
  const int usedY = horizontal ? std::clamp(cellsY, 1, linesNeeded) : std::clamp(cellsY, 1, n);
  const Vector2 required(static_cast<float>(usedX) * cellSize.x + static_cast<float>(usedX - 1) * spacing.x,
                         static_cast<float>(usedY) * cellSize.y + static_cast<float>(usedY - 1) * spacing.y);
  const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  // Relies on the numbering of Corner: odd values are on the right, values from 2 up at the
  // bottom. LowerLeft is 2, so 2 % 2 = 0 and 2 / 2 = 1.
  const bool fromRight = static_cast<int>(startCorner) % 2 == 1;
  const bool fromBottom = static_cast<int>(startCorner) / 2 == 1;
  for (int i = 0; i < n; ++i) {
    int x = horizontal ? i % perMainAxis : i / perMainAxis;
    int y = horizontal ? i / perMainAxis : i % perMainAxis;
    // Mirrors the index inside the used block: with 3 columns, the first child goes to column 2
    // and the third to column 0.
    if (fromRight) x = usedX - 1 - x;
    if (fromBottom) y = usedY - 1 - y;
    RectTransform& child = *rectChildren()[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

}  // namespace eng
