/*
 * Sums signed crossings of a ray going right from the point over the edges of the paths and tests
 * the total against the fill rule, unless an edge within tolerance settles the answer first.
 */
#include "engine/geometry/point_in_paths.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/path_validation.h"

namespace eng {
namespace {

constexpr double kOnEdgeDistance = 1e-9;

bool OnSegment(PointD p, PointD a, PointD b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSq = dx * dx + dy * dy;
  // A zero-length edge, from a repeated point, takes t = 0 and so measures the distance to a
  // instead of dividing by zero.
  double t = lengthSq > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSq : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return ex * ex + ey * ey <= kOnEdgeDistance * kOnEdgeDistance;
}

// > 0 when p lies left of the directed line a->b.
double Side(PointD a, PointD b, PointD p) { return (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y); }

}  // namespace

bool PointInPaths(const PathsD& paths, PointD p, FillRule rule) {
  int winding = 0;
  for (const PathD& path : paths) {
    if (path.size() < 3 || geometry_detail::HasNaN(path)) continue;
    PointD a = path.back();
    for (const PointD& b : path) {
      if (OnSegment(p, a, b)) return true;
      // Upward crossings left of p count +1, downward crossings right of p count -1 (half-open in y).
      if (a.y <= p.y) {
        // An edge rising from y 0 to 2 can count at p.y 0 but not at 2, so a vertex joining two
        // rising edges counts once.
        if (b.y > p.y && Side(a, b, p) > 0.0) ++winding;
      } else if (b.y <= p.y && Side(a, b, p) < 0.0) {
        --winding;
      }
      a = b;
    }
  }
  switch (rule) {
    case FillRule::EvenOdd: return (winding & 1) != 0;
    case FillRule::NonZero: return winding != 0;
    case FillRule::Positive: return winding > 0;
    case FillRule::Negative: return winding < 0;
  }
  return false;
}

}  // namespace eng
