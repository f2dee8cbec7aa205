#pragma once
// Sutherland-Hodgman against one axis-aligned half-plane, for any point type with x and y members.
//
// The result keeps every point's winding number on the kept side (the cut-away parts are replaced by runs along the
// line, which enclose nothing), so it serves paths read under a winding rule as well as simple polygons.
#include <vector>

namespace eng {

namespace half_plane_detail {

template <class Point>
auto Along(const Point& p, int axis) {
  return axis == 0 ? p.x : p.y;
}

// Where the edge crosses the line, worked out from its lower end so that both halves get the very same point.
template <class Point, class Coordinate>
Point Crossing(const Point& a, const Point& b, int axis, Coordinate line) {
  const Point& lo = Along(a, axis) < Along(b, axis) ? a : b;
  const Point& hi = &lo == &a ? b : a;
  const int other = 1 - axis;
  const double t = (static_cast<double>(line) - Along(lo, axis)) /
                   (static_cast<double>(Along(hi, axis)) - Along(lo, axis));
  const auto across =
      static_cast<Coordinate>(Along(lo, other) + t * (static_cast<double>(Along(hi, other)) - Along(lo, other)));
  return axis == 0 ? Point{line, across} : Point{across, line};
}

}  // namespace half_plane_detail

// The part of the closed path on the `keep` side (-1: coordinates up to `line`, +1: from `line` on) of the line
// x = line (axis 0) or y = line (axis 1). Points on the line belong to both sides.
template <class Point, class Coordinate>
void ClipToHalfPlane(const std::vector<Point>& in, int axis, Coordinate line, int keep, std::vector<Point>& out) {
  using half_plane_detail::Along;
  auto side = [&](const Point& p) {
    const auto v = Along(p, axis);
    return v < line ? -1 : v > line ? 1 : 0;
  };
  out.clear();
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& previous = in[(i + n - 1) % n];
    const Point& current = in[i];
    const int from = side(previous);
    const int to = side(current);
    if (from * to < 0) out.push_back(half_plane_detail::Crossing(previous, current, axis, line));
    if (to != -keep) out.push_back(current);
  }
}

}  // namespace eng
