#pragma once
// Where a path set changed, for sets that are mostly written again as they were and in the same order (a polygon
// group's result after a local change): the paths that stayed, matched in order across the few inserted, removed or
// changed around them, are taken out of both sets, and path_cells::ChangedBox compares what is left in float. The
// box is exactly the one ChangedBox gives for the whole sets in float, since a path found in both adds no edge to
// their difference.
#include <optional>

#include "engine/core/math/path_cells.h"
#include "engine/geometry/path.h"

namespace eng {

std::optional<path_cells::Box> ChangedBoxInOrder(const PathsD& before, const PathsD& after);

// In float, as the cells work on them.
path_cells::Paths ToFloatPaths(const PathsD& paths);

}  // namespace eng
