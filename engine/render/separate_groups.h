#pragma once
// Splits a path set into groups that cannot affect one another under any fill rule: paths whose bounding boxes meet
// (closed boxes, touching counts) go in one group, directly or through others. A path's winding number is zero
// outside its box, so at any point at most one group winds at all, and the region of the whole set is exactly the
// union of the groups' regions, which do not overlap. Each can then be triangulated, and kept, on its own.
#include <vector>

#include "engine/core/math/path_cells.h"

namespace eng {

// Groups in the order of their first path, each with its paths in their order in `paths`. Empty paths are left out.
std::vector<path_cells::Paths> SeparateGroups(const path_cells::Paths& paths);

}  // namespace eng
