#include "engine/geometry/triangulate.h"

#include <limits>
#include <utility>

#include "engine/geometry/ear_clipping.h"

namespace eng {
namespace {

Vector2 ToFloat(PointD p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// In double: a product of two float differences is exact enough that the sign is trustworthy.
double TwiceArea(Vector2 a, Vector2 b, Vector2 c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{c.x} - a.x) * (double{b.y} - a.y);
}

}  // namespace

std::vector<Triangle> Triangulate(const PathsD& paths, FillRule rule, TriangleCover cover) {
  thread_local geometry_detail::Tessellation tessellation;
  std::vector<Triangle> triangles;
  // Simple paths are clipped into ears; anything else goes to GLU's sweep.
  const bool clipped = geometry_detail::EarClipRings(paths, rule, cover, tessellation);
  if (!clipped && !geometry_detail::Tessellate(paths, rule, std::numeric_limits<float>::max(),
                                               "Geometry triangulation", tessellation)) {
    return triangles;
  }
  const auto& v = tessellation.vertices;
  const auto& corners = tessellation.corners;
  triangles.reserve(corners.size() / 3);
  for (std::size_t t = 0; t < corners.size(); t += 3) {
    Triangle triangle{ToFloat(v[corners[t]]), ToFloat(v[corners[t + 1]]), ToFloat(v[corners[t + 2]])};
    // Rounding to float can flatten or flip a sliver that was counter-clockwise in double.
    const double twice = TwiceArea(triangle.a, triangle.b, triangle.c);
    if (twice == 0.0) continue;
    if (twice < 0.0) std::swap(triangle.b, triangle.c);
    triangles.push_back(triangle);
  }
  return triangles;
}

}  // namespace eng
