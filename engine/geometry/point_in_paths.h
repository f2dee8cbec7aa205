#pragma once
// Point containment by winding number under a fill rule. A point on an edge (within 1e-9) counts as inside,
// whatever the rule, so a shape's outline belongs to it. Paths with fewer than 3 points or a NaN are ignored.
#include "engine/geometry/path.h"

namespace eng {

bool PointInPaths(const PathsD& paths, PointD p, FillRule rule = FillRule::NonZero);

}  // namespace eng
