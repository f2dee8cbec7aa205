#pragma once
// A transform's local plane in world coordinates: origin and scaled axes, so that many local points map at the cost
// of two multiply-adds each instead of a walk up the hierarchy per point.
#include <cmath>
#include <cstdint>

#include "engine/core/math/rect.h"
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
  // The world box around the local box of half size `half` centred on the origin, however the plane is turned.
  Rect BoundsOfCentred(Vector2 half) const {
    const float reachX = std::fabs(axisX.x * half.x) + std::fabs(axisY.x * half.y);
    const float reachY = std::fabs(axisX.y * half.x) + std::fabs(axisY.y * half.y);
    return Rect::MinMaxRect(origin.x - reachX, origin.y - reachY, origin.x + reachX, origin.y + reachY);
  }
};

// One transform's placement kept from frame to frame: worked out again only when the transform or an ancestor was
// moved, turned, scaled or reparented since (its placement version changed), which most drawn objects never are.
// Reading the version walks the hierarchy too, but without the rotations that working the placement out costs.
class CachedPlacement {
 public:
  const WorldPlacement& Of(const Transform& transform) {
    const std::uint64_t version = transform.placementVersion();
    if (&transform != transform_ || version != version_) {
      placement_ = WorldPlacement::Of(transform);
      transform_ = &transform;
      version_ = version;
    }
    return placement_;
  }

 private:
  const Transform* transform_ = nullptr;
  std::uint64_t version_ = 0;
  WorldPlacement placement_;
};

}  // namespace eng
