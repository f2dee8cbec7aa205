#pragma once
// Indexed triangulation over the GLU tessellator, for ConvexPieces and what ear clipping leaves of Triangulate.
#include <string_view>
#include <vector>

#include "engine/geometry/path.h"

namespace eng::geometry_detail {

struct Tessellation {
  std::vector<PointD> vertices;
  // Three vertex indices per triangle, counter-clockwise. Triangles meeting at a point share its index, so shared
  // edges can be found by index. GLU emits flat triangles along collinear runs; they stay, in GLU's order, because
  // they connect their neighbours across the run.
  std::vector<int> corners;
};

// Paths beyond +/-`limit` are skipped and reported under `operation`. False when the tessellator failed (logged);
// `out` is then empty.
bool Tessellate(const PathsD& paths, FillRule rule, double limit, std::string_view operation, Tessellation& out);

}  // namespace eng::geometry_detail
