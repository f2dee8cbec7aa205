/*
 * Defines the 2D value type that the rest of the vector maths builds on. Cheap arithmetic is
 * constexpr and inline here, while anything needing a root, trigonometry or text is only declared.
 * Values are passed and returned by copy, so apart from the compound assignments, Normalize and
 * the mutable index operator, nothing changes its operands. Printing through streams or fmt ends
 * in ToString, so both give the same text.
 */
#pragma once
// 2D vector of floats. Equality is approximate (squared distance below 1e-10), as game code expects;
// ExactlyEquals compares bit-for-bit values.
#include <iosfwd>
#include <string>

#include "engine/core/math/text_formatter.h"

namespace eng {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  float magnitude() const;
  // Avoids the square root, so prefer it for comparing lengths: (3, 4) gives 25, to be tested
  // against a squared limit.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // The zero vector when the magnitude is 1e-5 or less.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }

  // Throws std::out_of_range for an index other than 0 or 1.
  float& operator[](int index);
  float operator[](int index) const;

  // Uses float ==, so 0 and -0 match, while a NaN component makes a vector differ even from
  // itself.
  bool ExactlyEquals(const Vector2& other) const { return x == other.x && y == other.y; }
  // "(x.xx, y.yy)", independent of locale.
  std::string ToString() const;

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  // Unsigned degrees in [0, 180]; 0 when the product of the two lengths is below 1e-15.
  static float Angle(Vector2 from, Vector2 to);
  // Counter-clockwise positive.
  static float SignedAngle(Vector2 from, Vector2 to);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  // t outside [0, 1] extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0). At t = 1
  // rounding may leave the result slightly off b.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Stops at the target rather than overshooting; a negative delta moves away from it without
  // limit.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // Expects a unit normal; with another length the result is no longer a mirror image.
  static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b);
  static Vector2 Max(Vector2 a, Vector2 b);
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);

  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
  constexpr Vector2& operator*=(Vector2 o) { x *= o.x; y *= o.y; return *this; }
  constexpr Vector2& operator/=(Vector2 o) { x /= o.x; y /= o.y; return *this; }

  friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Divides per component with no zero check, so a zero in b gives infinity or NaN under IEEE
  // floats.
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
  // The limit equals a distance of 1e-5. It is not transitive: x values 0, 0.000009 and 0.000018
  // match their neighbours, yet the first and last differ, so it does not suit hashing or sorted
  // keys.
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
  friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

std::ostream& operator<<(std::ostream& os, const Vector2& v);

}  // namespace eng

// Specialised outside eng because the template belongs to fmt. A width applies to the whole text,
// not to each number.
template <>
struct fmt::formatter<eng::Vector2> : eng::ToStringFormatter<eng::Vector2> {};
