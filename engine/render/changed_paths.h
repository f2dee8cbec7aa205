#pragma once
// Where a path set changed, for sets that are mostly written again as they were and in the same order (a polygon
// group's result after a few local changes). The sets are walked side by side; the paths that stayed are matched in
// order across the few inserted, removed or changed around them, and each stretch where the sets part gives one box:
// the box path_cells::ChangedBox gives for that stretch's paths, compared in float. Each stretch is whole paths, so
// the edges that differ in it form closed loops inside its box: outside every box, a point winds as it did.
#include <vector>

#include "engine/core/math/path_cells.h"
#include "engine/geometry/path.h"

namespace eng {

// None when the sets have the same edges in float.
std::vector<path_cells::Box> ChangedBoxesInOrder(const PathsD& before, const PathsD& after);

// In float, as the cells work on them: the whole set, or one path added to `out`.
path_cells::Paths ToFloatPaths(const PathsD& paths);
void AppendInFloat(path_cells::Paths& out, const PathD& path);

}  // namespace eng
