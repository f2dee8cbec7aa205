#pragma once
// Where a path set changed, for sets that are mostly written again as they were and in the same order (a polygon
// group's result after a local change): the paths that stayed, matched in order across the few inserted, removed or
// changed around them, are taken out of both sets before path_cells::ChangedBox compares what is left. The box is
// exactly the one ChangedBox gives for the whole sets, since a path found in both adds no edge to their difference.
#include <optional>

#include "engine/core/math/path_cells.h"

namespace eng {

std::optional<path_cells::Box> ChangedBoxInOrder(const path_cells::Paths& before, const path_cells::Paths& after);

}  // namespace eng
