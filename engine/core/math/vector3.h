#pragma once
// 3D vector of floats. A Vector2 converts to it implicitly (z = 0); the way back is explicit (xy()),
// so mixed expressions always resolve to the 3D operators without ambiguity.
#include <iosfwd>
#include <string>

#include "engine/core/math/text_formatter.h"
#include "engine/core/math/vector2.h"

namespace eng {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // implicit: a 2D point is a 3D point at z = 0
  constexpr explicit Vector3(Vector2 v, float z) : x(v.x), y(v.y), z(z) {}

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  constexpr Vector2 xy() const { return {x, y}; }

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // The zero vector when the magnitude is 1e-5 or less.
  Vector3 normalized() const;
  void Normalize() { *this = normalized(); }

  // Throws std::out_of_range for an index outside 0..2.
  float& operator[](int index);
  float operator[](int index) const;

  bool ExactlyEquals(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
  // "(x.xx, y.yy, z.zz)", independent of locale.
  std::string ToString() const;

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b);
  // Unsigned degrees in [0, 180]; 0 when the product of the two lengths is below 1e-15.
  static float Angle(Vector3 from, Vector3 to);
  // Positive when the turn from `from` to `to` is counter-clockwise seen from the tip of `axis`.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);

  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  constexpr Vector3& operator*=(Vector3 o) { x *= o.x; y *= o.y; z *= o.z; return *this; }
  constexpr Vector3& operator/=(Vector3 o) { x /= o.x; y /= o.y; z /= o.z; return *this; }

  friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr Vector3 operator/(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
  friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
  friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
  friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

std::ostream& operator<<(std::ostream& os, const Vector3& v);

}  // namespace eng

template <>
struct fmt::formatter<eng::Vector3> : eng::ToStringFormatter<eng::Vector3> {};
