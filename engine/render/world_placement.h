#pragma once
// A transform's local plane in world coordinates: origin and scaled axes, so that many local points map at the cost
// of two multiply-adds each instead of a walk up the hierarchy per point.
#include "engine/core/math/vector2.h"
#include "engine/core/transform.h"

namespace eng {

struct WorldPlacement {
  Vector2 origin;
  Vector2 axisX;
  Vector2 axisY;

  static WorldPlacement Of(const Transform& transform) {
    const Vector3 o = transform.TransformPoint(Vector3(0, 0, 0));
    const Vector3 x = transform.TransformVector(Vector3(1, 0, 0));
    const Vector3 y = transform.TransformVector(Vector3(0, 1, 0));
    return WorldPlacement{Vector2(o.x, o.y), Vector2(x.x, x.y), Vector2(y.x, y.y)};
  }

  Vector2 Map(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
};

}  // namespace eng
