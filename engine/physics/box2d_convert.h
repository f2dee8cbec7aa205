#pragma once
// Conversions between engine vectors and Box2D's, and the finiteness checks that keep NaN away from Box2D
// (its asserts are live in the Debian build).
#include <box2d/box2d.h>

#include <cmath>
#include <optional>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/physics/physics_material2d.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
enum class RigidbodyType2D;
}  // namespace eng

namespace eng::physics_detail {

inline b2Vec2 ToB2(Vector2 v) { return b2Vec2(v.x, v.y); }
inline Vector2 FromB2(const b2Vec2& v) { return Vector2(v.x, v.y); }

inline bool IsFinite(float f) { return std::isfinite(f); }
inline bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// None is fine: it is no material.
inline bool IsFinite(const std::optional<PhysicsMaterial2D>& m) {
  return !m || (std::isfinite(m->friction) && std::isfinite(m->bounciness));
}

// Fixtures carry their collider; bodies of a Rigidbody2D carry it (a collider's own static body carries nothing).
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}
inline Rigidbody2D* RigidbodyOf(const b2Body* body) {
  return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

b2BodyType ToB2(RigidbodyType2D type);

}  // namespace eng::physics_detail
