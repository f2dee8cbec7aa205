#pragma once
// Greedy merging of a triangulation into convex polygons (Hertel-Mehlhorn style): neighbours across a shared edge
// are joined while the union stays convex and within the corner budget.
#include <vector>

#include "engine/geometry/tessellator.h"

namespace eng::geometry_detail {

// Vertex indices into the tessellation, counter-clockwise, straight corners removed. Triangles that stayed alone
// come back as they are, flat ones included: the caller filters slivers.
std::vector<std::vector<int>> MergeConvex(const Tessellation& tessellation, int maxCorners);

}  // namespace eng::geometry_detail
