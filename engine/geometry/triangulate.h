#pragma once
// Triangulation of paths under a fill rule (the GLU tessellator; ear clipping where paths are simple and lie apart,
// which fills the same): holes, overlaps and self-intersections are resolved by the rule, new vertices appear where
// edges cross. Triangles are counter-clockwise in float coordinates; ones that collapse to zero area in floats are
// dropped.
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

// How often the triangles may cover a point.
enum class TriangleCover {
  Once,
  // Under the non-zero rule, triangles may overlap where paths turning the same way do: a fill that cannot show it
  // (an opaque colour) takes them, and they come cheaper.
  AtLeastOnce,
};

std::vector<Triangle> Triangulate(const PathsD& paths, FillRule rule = FillRule::NonZero,
                                  TriangleCover cover = TriangleCover::Once);

}  // namespace eng
