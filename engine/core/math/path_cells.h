#pragma once
// Large path sets (a level's ground) are cut into square cells, so that a change to the paths redoes only the work of
// the cells it reaches: a collider's fixtures, a renderer's triangles. Cells sit on a grid whose lines fall on 0.01
// steps, and both sides of a cell line get the very same points along it, so neighbouring cells meet without gaps.
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math/vector2.h"

namespace eng::path_cells {

using Paths = std::vector<std::vector<Vector2>>;

struct Box {
  float minX, minY, maxX, maxY;
};

// Whether the closed boxes share a point.
inline bool Overlaps(const Box& a, const Box& b) {
  return !(a.maxX < b.minX || a.minX > b.maxX || a.maxY < b.minY || a.minY > b.maxY);
}

// Cells from min to max inclusive; empty when min exceeds max.
struct CellRange {
  int minX = 0, minY = 0, maxX = -1, maxY = -1;
  bool empty() const { return minX > maxX || minY > maxY; }
  bool Contains(int x, int y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

// The entries of a map keyed by cell (x, y) pairs from the range's first cell to its last, in key order: every cell
// of the range, and the cells of its columns above or below it (test those with Contains). Empty for an empty range.
// Erasing entries of the range while walking it keeps the end valid.
template <class CellMap>
auto SpanOver(CellMap& cells, const CellRange& range) {
  if (range.empty()) return std::pair{cells.end(), cells.end()};
  return std::pair{cells.lower_bound({range.minX, range.minY}), cells.upper_bound({range.maxX, range.maxY})};
}

class Grid {
 public:
  Grid() = default;
  // Cells of `size` with a corner at `origin`, rounded down to the 0.01 steps.
  Grid(Vector2 origin, float size);

  // The cells whose closed squares meet the closed box.
  CellRange CellsOver(const Box& box) const;
  // Where grid line `index` lies along x (axis 0) or y (axis 1).
  float Line(int axis, int index) const;
  // The closed square the cells of a range that is not empty cover together.
  Box BoxOf(const CellRange& range) const;

 private:
  double origin_[2] = {0.0, 0.0};
  double size_ = 1.0;
};

// The box around every point of the paths (or of one path), or nothing when there are none.
std::optional<Box> BoundsOf(const Paths& paths);
std::optional<Box> BoundsOf(const std::vector<Vector2>& path);

// Whether two paths have exactly the same points in the same order, and a hash that agrees with it.
bool SameExactly(const std::vector<Vector2>& a, const std::vector<Vector2>& b);
std::size_t PathHash(const std::vector<Vector2>& path);

// Sets of this many points or more are cut into cells of this size.
inline constexpr std::size_t kCelledPoints = 128;
inline constexpr float kCellSize = 4.0f;

// How a set is laid out: in cells on a grid from its lower left when it is large, else as one piece. `bounds` is
// empty when the set has no point.
struct Layout {
  bool celled = false;
  Grid grid;
  std::optional<Box> bounds;
};
Layout LayoutFor(const Paths& paths);

// The box around the edges in which the two sets differ, compared as collections of directed edges; nothing when
// they have the same edges. Whatever a point's winding number is under `before`, it is the same under `after`
// outside this box, since the edges that differ form closed loops inside it.
std::optional<Box> ChangedBox(const Paths& before, const Paths& after);

// Calls `emit` for each cell of `range` that the paths reach, with the paths cut to that cell. Inside the cell a
// point has the winding number the whole paths give it; the cut paths may run along the cell's sides, where they
// enclose nothing.
void ForEachCell(const Paths& paths, const Grid& grid, const CellRange& range,
                 const std::function<void(int cellX, int cellY, const Paths& cut)>& emit);

}  // namespace eng::path_cells
