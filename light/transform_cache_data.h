#pragma once
// A snapshot of where a transform sits in the world, to tell whether it moved, turned or was scaled since.
#include "engine/core/math/vector3.h"

namespace eng {
class Transform;
}  // namespace eng

struct TransformCacheData {
  eng::Vector3 position;
  // Euler angles in degrees, each in [0, 360).
  eng::Vector3 rotate;
  // World scale: the product of the scales up the hierarchy.
  eng::Vector3 scale;

  void Sync(const eng::Transform& transform);
  bool IsDirty(const eng::Transform& transform) const;

  // Two vectors differ when the sum of the squares of their component differences is not below this.
  static constexpr float kSameSqrDistance = 9.9999994e-11f;
  static bool Differs(const eng::Vector3& a, const eng::Vector3& b);
};
