#include "engine/geometry/area.h"

#include "engine/geometry/path_validation.h"

namespace eng {

double Area(const PathD& path) {
  if (path.size() < 3 || geometry_detail::HasNaN(path)) return 0.0;
  // Relative to the first point: far from the origin the raw products would cancel away the area's digits.
  const PointD origin = path.front();
  double twice = 0.0;
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    const double ax = path[i].x - origin.x, ay = path[i].y - origin.y;
    const double bx = path[i + 1].x - origin.x, by = path[i + 1].y - origin.y;
    twice += ax * by - bx * ay;
  }
  return twice * 0.5;
}

double Area(const PathsD& paths) {
  double total = 0.0;
  for (const PathD& path : paths) total += Area(path);
  return total;
}

}  // namespace eng
