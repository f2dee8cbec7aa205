#pragma once
// Polygon helpers shared by the light, its converters and the collider owners.
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/geometry/path.h"
#include "light/line.h"

namespace eng {
class PolygonCollider2D;
class Transform;
}  // namespace eng

struct PolygonUtil {
  // One path from `count` rays from `startIndex`: their start points in ray order, then their end points in reverse
  // order, turned counter-clockwise when it does not already wind that way.
  static eng::PathD ConvertLinesToPolygon(const std::vector<Line>& lines, int startIndex, int count);

  // Writes world-space paths into the collider as its local paths. The path count follows the set; a path is written
  // only when it is new or its float points differ from the collider's, so an unchanged set costs no rebuild.
  static void SetPolygonColliderByPathsD(eng::PolygonCollider2D& polyCollider, const eng::PathsD& paths);

  // The world path's points as floats in the transform's local space: exactly Transform::InverseTransformPoint of
  // each (x, y, 0), its x and y kept. Replaces `local`.
  static void ToLocalPoints(const eng::Transform& space, const eng::PathD& world, std::vector<eng::Vector2>& local);

  // Whether the single-precision shoelace sum is positive (counter-clockwise); false for an empty path.
  static bool IsPositivePolygon(const eng::PathD& polygon);

  static eng::PointD PointD(eng::Vector2 vector) { return {vector.x, vector.y}; }
  static eng::Vector2 PointF(eng::PointD point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }
};
