/*
 * Defines a four-component value type with inline constexpr arithmetic, leaving length, indexing,
 * blending and text to out-of-line code. It treats w like the other three components in lengths,
 * dot products and comparisons, with no perspective divide. Conversion from and to Vector3 is
 * spelled out at the call site.
 */
#pragma once
// 4D vector of floats, for the few places that carry four components (shader-style parameters).
#include <iosfwd>
#include <string>

#include "engine/core/math/text_formatter.h"
#include "engine/core/math/vector3.h"

namespace eng {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // Explicit, so a Vector3 never turns into four components silently; w is 0 unless given.
  constexpr explicit Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Drops w without dividing by it.
  constexpr Vector3 xyz() const { return {x, y, z}; }
  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }

  // Throws std::out_of_range for an index outside 0..3.
  float& operator[](int index);
  float operator[](int index) const;

  bool ExactlyEquals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
  // "(x.xx, y.yy, z.zz, w.ww)", independent of locale.
  std::string ToString() const;

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);

  friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  // Multiplication here is by a scalar; the component-wise product of the smaller vectors is not
  // among these operators.
  friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
  friend constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
  friend constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
  // The tolerance covers the summed squares: four differences of 0.000006 add up to 1.44e-10 and
  // compare unequal, though one alone would pass.
  friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
  friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
};

std::ostream& operator<<(std::ostream& os, const Vector4& v);

}  // namespace eng

template <>
struct fmt::formatter<eng::Vector4> : eng::ToStringFormatter<eng::Vector4> {};
