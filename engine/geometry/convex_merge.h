#pragma once
// Greedy merging of a triangulation into convex polygons (Hertel-Mehlhorn style): neighbours across a shared edge
// are joined while the union stays convex and within the corner budget.
#include <cstddef>
#include <vector>

#include "engine/geometry/tessellator.h"

namespace eng::geometry_detail {

// Polygons in one list: polygon k is indices[starts[k]] up to indices[starts[k + 1]].
struct MergedPolygons {
  std::vector<int> indices;
  std::vector<int> starts;
  std::size_t size() const { return starts.empty() ? 0 : starts.size() - 1; }
};

// Vertex indices into the tessellation, counter-clockwise, straight corners removed. Triangles that stayed alone
// come back as they are, flat ones included: the caller filters slivers.
void MergeConvex(const Tessellation& tessellation, int maxCorners, MergedPolygons& out);

}  // namespace eng::geometry_detail
