/*
 * Implements the 3D vector's lengths, angles, stepping, clamping, checked indexing and text,
 * mirroring the 2D version with a z component. The main difference is SignedAngle, which needs an
 * axis because a turn in space has no sign of its own. Results are returned by value, and the
 * index operator alone hands out a reference into the vector.
 */
#include "engine/core/math/vector3.h"

#include <cmath>
#include <ostream>

#include "engine/core/math/index_error.h"
#include "engine/core/math/mathf.h"

namespace eng {

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
  const float length = magnitude();
  return length > 1e-5f ? *this / length : zero();
}

float& Vector3::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    // The last argument is the highest valid index. This call has to throw, since no return
    // follows it.
    default: ThrowComponentIndex("Vector3", index, 2);
  }
}

float Vector3::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: ThrowComponentIndex("Vector3", index, 2);
  }
}

std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  // Covers zero-length inputs, whose direction is undefined, and avoids dividing by zero below.
  if (denominator < 1e-15f) return 0.0f;
  const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // The axis supplies only the sign. From (1, 0, 0) to (0, 1, 0) the cross product is (0, 0, 1):
  // axis (0, 0, 1) gives +90, (0, 0, -1) gives -90.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 toTarget = target - current;
  const float sqrDistance = toTarget.sqrMagnitude();
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  // With current at the origin, target (3, 4, 0) and delta 2, the unit direction (0.6, 0.8, 0)
  // gives (1.2, 1.6, 0).
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
  // With a unit normal (0, 1, 0), direction (1, -1, 0) has dot -1 and becomes (1, 1, 0).
  return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  const float sqrLength = v.sqrMagnitude();
  // Zero vectors return here, so the division below never sees a zero length.
  if (sqrLength <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrLength) * maxLength;
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) { return os << v.ToString(); }

}  // namespace eng
