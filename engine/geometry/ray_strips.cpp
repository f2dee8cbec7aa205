#include "engine/geometry/ray_strips.h"

#include <cmath>

namespace eng {
namespace {

float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

void Add(std::vector<Triangle>& out, Vector2 a, Vector2 b, Vector2 c) {
  const float twiceArea = Cross(a, b, c);
  if (!std::isfinite(twiceArea)) return;  // a point beyond the float range, or not a number
  if (twiceArea > 0.0f) {
    out.push_back({a, b, c});
  } else if (twiceArea < 0.0f) {
    out.push_back({a, c, b});
  }
}

// The quad a-b-c-d (in path order) as two triangles. A simple quad has at least one diagonal inside it: the one whose
// two halves wind the same way.
void AddQuad(std::vector<Triangle>& out, Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float abc = Cross(a, b, c), acd = Cross(a, c, d);
  if ((abc >= 0.0f && acd >= 0.0f) || (abc <= 0.0f && acd <= 0.0f)) {
    Add(out, a, b, c);
    Add(out, a, c, d);
  } else {
    Add(out, a, b, d);
    Add(out, b, c, d);
  }
}

Vector2 ToFloat(const PointD& p) { return Vector2(static_cast<float>(p.x), static_cast<float>(p.y)); }

}  // namespace

std::vector<Triangle> TriangulateRayStrips(const PathsD& paths) {
  std::vector<Triangle> triangles;
  for (const PathD& path : paths) {
    if (path.size() < 4 || path.size() % 2 != 0) continue;
    const std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i + 1 < path.size() / 2; ++i) {
      AddQuad(triangles, ToFloat(path[i]), ToFloat(path[i + 1]), ToFloat(path[last - i - 1]), ToFloat(path[last - i]));
    }
  }
  return triangles;
}

}  // namespace eng
