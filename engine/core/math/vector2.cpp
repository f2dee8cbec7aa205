/*
 * Holds the parts of the 2D vector that need a square root, trigonometry, Mathf helpers or text.
 * Distances and angles build on the squared length, and MoveTowards and ClampMagnitude compare
 * squares first, so they take a root only when they must rescale. Angles come out in degrees, and
 * no function keeps state between calls.
 */
#include "engine/core/math/vector2.h"

#include <cmath>
#include <ostream>

#include "engine/core/math/index_error.h"
#include "engine/core/math/mathf.h"

namespace eng {

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
  const float length = magnitude();
  // A NaN length fails this comparison as well, so it also yields zero.
  return length > 1e-5f ? *this / length : zero();
}

float& Vector2::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: ThrowComponentIndex("Vector2", index, 1);
  }
}

float Vector2::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: ThrowComponentIndex("Vector2", index, 1);
  }
}

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

float Vector2::Angle(Vector2 from, Vector2 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the ratio of parallel vectors just past 1, where acos would return NaN.
  const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // From (1, 0) to (0, 1) this is 1, giving +90; swapping the arguments gives -90.
  const float cross = from.x * to.y - from.y * to.x;
  return Angle(from, to) * Mathf::Sign(cross);
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 toTarget = target - current;
  const float sqrDistance = toTarget.sqrMagnitude();
  // The sign check keeps a delta of -5 from passing as 5 once squared; negative deltas step away
  // from the target. Equal points return early, before the division by zero distance.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
  return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  const float sqrLength = v.sqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrLength) * maxLength;
}

std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << v.ToString(); }

}  // namespace eng
