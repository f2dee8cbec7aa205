/*
 * Converts between rays, world-space paths and a collider's local paths. Collider updates go
 * through ToLocalPoints first, and the resulting floats are compared with what the collider holds.
 * That comparison is exact, so the shortcut in ToLocalPoints has to round just as the general
 * transform does.
 */
#include "light/polygon_util.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/physics/polygon_collider2d.h"
#include "util/extensions.h"

eng::PathD PolygonUtil::ConvertLinesToPolygon(const std::vector<Line>& lines, int startIndex, int count) {
  // A negative start moves to 0 without shortening the count: start -2 with count 5 takes rays 0
  // to 4. A negative count gives an empty path.
  const std::size_t begin = static_cast<std::size_t>(std::max(startIndex, 0));
  const std::size_t end = std::min(lines.size(), begin + static_cast<std::size_t>(std::max(count, 0)));
  eng::PathD path;
  if (begin >= end) return path;
  const std::size_t n = end - begin;
  path.resize(2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    const Line& line = lines[begin + i];
    path[i] = PointD(line.Position);
    // End points fill from the back, so the outline returns along them: with 3 rays, ray 0 ends at
    // index 5 and ray 2 at index 3.
    path[2 * n - 1 - i] = PointD(line.Position + line.Distance * line.Dir.normalized());
  }
  if (!IsPositivePolygon(path)) std::reverse(path.begin(), path.end());
  return path;
}

void PolygonUtil::SetPolygonColliderByPathsD(eng::PolygonCollider2D& polyCollider, const eng::PathsD& paths) {
  // Read before resizing, because paths at or beyond the old count are new and must be set without
  // a comparison.
  const int countBefore = polyCollider.pathCount();
  const int count = static_cast<int>(paths.size());
  if (countBefore != count) polyCollider.SetPathCount(count);
  const eng::Transform& transform = *polyCollider.transform();
  std::vector<eng::Vector2> local;
  for (int i = 0; i < count; ++i) {
    ToLocalPoints(transform, paths[static_cast<std::size_t>(i)], local);
    if (i < countBefore && GameLib::Extensions::ArrayEqual(&local, &polyCollider.path(i))) continue;
    polyCollider.SetPath(i, local);
  }
}

void PolygonUtil::ToLocalPoints(const eng::Transform& space, const eng::PathD& world,
                                std::vector<eng::Vector2>& local) {
  local.resize(world.size());
  // Level geometry rarely turns or scales. When no transform up the chain does, InverseTransformPoint only subtracts
  // each position in turn, root first (an identity turn and a unit scale change no float), and that is done here
  // without its quaternion work per point.
  eng::Vector3 offsets[8];
  std::size_t depth = 0;
  for (const eng::Transform* t = &space; t != nullptr; t = t->parent()) {
    const eng::Quaternion turn = t->localRotation();
    const eng::Vector3 scale = t->localScale();
    const bool plain = turn.x == 0.0f && turn.y == 0.0f && turn.z == 0.0f && turn.w == 1.0f && scale.x == 1.0f &&
                       scale.y == 1.0f && scale.z == 1.0f;
    // One turned or scaled transform, or a ninth level that the array cannot hold, sends all
    // points through the general route.
    if (!plain || depth == std::size(offsets)) {
      for (std::size_t k = 0; k < world.size(); ++k) {
        const eng::Vector3 point(static_cast<float>(world[k].x), static_cast<float>(world[k].y), 0.0f);
        local[k] = space.InverseTransformPoint(point).xy();
      }
      return;
    }
    offsets[depth++] = t->localPosition();
  }
  for (std::size_t k = 0; k < world.size(); ++k) {
    eng::Vector3 point(static_cast<float>(world[k].x), static_cast<float>(world[k].y), 0.0f);
    // Offsets were gathered from the leaf up, so this runs backwards to start at the root. Summing
    // them first could round differently and make unchanged paths look changed.
    for (std::size_t level = depth; level-- > 0;) point = point - offsets[level];
    local[k] = point.xy();
  }
}

bool PolygonUtil::IsPositivePolygon(const eng::PathD& polygon) {
  const std::size_t n = polygon.size();
  float sum = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const eng::PointD& a = polygon[i];
    const eng::PointD& b = polygon[(i + 1) % n];
    // Twice the signed area: the square (0,0), (1,0), (1,1), (0,1) sums to 2, and its reverse to
    // -2. A path without area gives 0 and counts as not positive.
    sum += static_cast<float>(a.x) * static_cast<float>(b.y) - static_cast<float>(a.y) * static_cast<float>(b.x);
  }
  return sum > 0.0f;
}
