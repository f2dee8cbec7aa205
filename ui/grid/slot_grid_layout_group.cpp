/*
 * Maps a slot index to an anchored position; with 3 columns, index 4 is column 1, row 1.
 */
#include "ui/grid/slot_grid_layout_group.h"

eng::Vector2 SlotGridLayoutGroup::GetPositionByIndex(int index) const {
  const int column = index % columns();
  const int row = index / columns();
  return {(cellSize.x + spacing.x) * static_cast<float>(column) + static_cast<float>(padding.left),
          -(static_cast<float>(padding.top) + (cellSize.y + spacing.y) * static_cast<float>(row))};
}
