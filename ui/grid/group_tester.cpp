/*
 * Works out, from a grid layout group's settings and its rectangle's current size, where the child
 * at a given index sits. GetPos hands Target's sibling index to GetElementAnchorPosition, which
 * gets the cell from GetElementPosition and adds whole steps of cell plus spacing to a start
 * offset on each axis. Nothing is cached between calls; only AnchorPos keeps a result.
 */
#include "ui/grid/group_tester.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "util/game_util.h"

eng::Vector2 GroupTester::GridSize() const {
  return gridLayoutGroup->GetComponent<eng::RectTransform>()->rect().size();
}

// A row of n cells has n - 1 gaps, so one extra spacing is added to let every cell cost a full
// step: width 320, cells of 100, spacing 10 and no padding give 330 / 110 = 3. The floor of 1 also
// keeps GetElementPosition from dividing by zero.
int GroupTester::GetAxisElementCount(int, float parentSize, float cellSize, float spacing, float paddingStart,
                                     float paddingEnd) {
  const float step = cellSize + spacing;
  if (step == 0.0f) return 1;
  return std::max(1, GameLib::GameUtil::Floor((parentSize - paddingStart - paddingEnd + spacing) / step));
}

eng::Vector2 GroupTester::GetElementPosition(int index) const {
  const eng::GridLayoutGroup& grid = *gridLayoutGroup;
  const eng::Vector2 size = GridSize();
  const int columns =
      GetAxisElementCount(0, size.x, grid.cellSize.x, grid.spacing.x, static_cast<float>(grid.padding.left),
                          static_cast<float>(grid.padding.right));
  const int rows = GetAxisElementCount(1, size.y, grid.cellSize.y, grid.spacing.y, static_cast<float>(grid.padding.top),
                                       static_cast<float>(grid.padding.bottom));
  // With 3 columns, index 5 is column 2, row 1; the other start axis fills downwards first, so
  // with 2 rows it is column 2, row 1 as well, but index 1 is column 0, row 1.
  if (grid.startAxis == eng::GridLayoutGroup::Axis::Horizontal) {
    return {static_cast<float>(index % columns), static_cast<float>(index / columns)};
  }
  return {static_cast<float>(index / rows), static_cast<float>(index % rows)};
}

float GroupTester::GetStartOffset(int axis, float cellSize, float parentSize, float paddingStart,
                                  float paddingEnd) const {
  const eng::GridLayoutGroup& grid = *gridLayoutGroup;
  const float spacing = axis == 0 ? grid.spacing.x : grid.spacing.y;
  return (parentSize -
          (cellSize + paddingStart + paddingEnd + spacing * static_cast<float>(grid.constraintCount - 1))) *
             0.5f +
         paddingStart;
}

eng::Vector2 GroupTester::GetElementAnchorPosition(int index) const {
  const eng::GridLayoutGroup& grid = *gridLayoutGroup;
  const eng::Vector2 size = GridSize();
  const eng::Vector2 cell = GetElementPosition(index);
  const float x = GetStartOffset(0, grid.cellSize.x, size.x, static_cast<float>(grid.padding.left),
                                 static_cast<float>(grid.padding.right)) +
                  (grid.cellSize.x + grid.spacing.x) * cell.x;
  // Rows count downwards while anchored y grows upwards, hence the minus sign.
  const float y = -(GetStartOffset(1, grid.cellSize.y, size.y, static_cast<float>(grid.padding.top),
                                   static_cast<float>(grid.padding.bottom)) +
                    (grid.cellSize.y + grid.spacing.y) * cell.y);
  return {x, y};
}

void GroupTester::GetPos() {
  const eng::GridLayoutGroup& grid = *gridLayoutGroup;
  if (grid.cellSize.x + grid.spacing.x == 0.0f || grid.cellSize.y + grid.spacing.y == 0.0f) return;
  AnchorPos = GetElementAnchorPosition(Target->transform()->GetSiblingIndex());
}
