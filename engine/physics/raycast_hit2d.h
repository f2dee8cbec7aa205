#pragma once
// One ray cast result. Tests false when nothing was hit.
#include "engine/core/math/vector2.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
  // distance / the distance asked for (0 for an unbounded ray).
  float fraction = 0.0f;
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  // The body's transform, or the collider's own when it has no body.
  Transform* transform = nullptr;

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace eng
