#pragma once
// Triangulation of paths under a fill rule (GLU tessellator): holes, overlaps and self-intersections are resolved
// by the rule, new vertices appear where edges cross. Triangles are counter-clockwise in float coordinates; ones that
// collapse to zero area in floats are dropped.
//
// Skipped input: paths with fewer than 3 points or a NaN (silently), and paths with a coordinate beyond the float
// range (infinity included), which logs one error per call.
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/geometry/path.h"

namespace eng {

struct Triangle {
  Vector2 a, b, c;
};

std::vector<Triangle> Triangulate(const PathsD& paths, FillRule rule = FillRule::NonZero);

}  // namespace eng
