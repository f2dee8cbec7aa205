#pragma once
// Convex pieces for physics fixtures and drawing: the paths are triangulated under the fill rule, then triangles
// sharing an edge are merged greedily while the result stays convex with at most maxVertices corners.
//
// Each piece is counter-clockwise in float coordinates with every corner turning left by more than 1e-5 radians
// (points on a straight line, or on one but for float noise, removed). A piece is dropped when its area is below minArea (or Box2D's epsilon), when an edge is shorter than
// 0.5 * b2_linearSlop, or when fewer than 3 points stay apart after Box2D's welding at that distance, so a kept
// piece is exactly the polygon b2PolygonShape::Set builds (it would weld a short edge away, and assert on the rest).
// maxVertices below 3 is clamped to 3 with a logged error.
// Input paths are skipped as for Triangulate.
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/geometry/path.h"

namespace eng {

std::vector<std::vector<Vector2>> ConvexPieces(const PathsD& paths, int maxVertices = 8, double minArea = 1e-4,
                                               FillRule rule = FillRule::NonZero);

}  // namespace eng
