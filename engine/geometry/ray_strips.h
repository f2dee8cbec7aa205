#pragma once
// Triangulation of ray strips in one linear pass, for paths whose shape is known: a light's fan and the batches of
// rays it sends on are each a strip of 2n points, point i the start of ray i and point 2n-1-i its end, so that the
// strip is the row of quads between neighbouring rays. Each quad is split along the diagonal that keeps both halves
// inside it. Triangles are counter-clockwise in float coordinates; ones of zero area in floats, or not finite, are
// dropped.
//
// Each path is triangulated on its own: where two strips overlap, both cover the overlap (the general path would
// cover it once). Paths of odd length or fewer than 4 points are not strips and are skipped.
#include <vector>

#include "engine/geometry/path.h"
#include "engine/geometry/triangulate.h"

namespace eng {

std::vector<Triangle> TriangulateRayStrips(const PathsD& paths);

}  // namespace eng
