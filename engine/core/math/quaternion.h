#pragma once
// Rotation quaternion. Euler angles are degrees applied in the fixed order z, then x, then y
// (q = qy * qx * qz), with right-handed, counter-clockwise-positive rotations.
#include <iosfwd>
#include <string>

#include "engine/core/math/text_formatter.h"
#include "engine/core/math/vector3.h"

namespace eng {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Angles that rebuild this rotation through Euler(): x within [-90, 90] before wrapping, each
  // component in [0, 360) and never 360. At x = +-90 the z part is folded into y (z reads 0).
  Vector3 eulerAngles() const;

  // Identity for an axis with next to no length.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Inverse(Quaternion q);
  // Degrees in [0, 180] between two unit rotations.
  static float Angle(Quaternion a, Quaternion b);
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Identity when the length is zero.
  static Quaternion Normalize(Quaternion q);
  void Normalize() { *this = Normalize(*this); }
  Quaternion normalized() const { return Normalize(*this); }
  // Shortest-path spherical interpolation, t clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);

  bool ExactlyEquals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
  // "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)", independent of locale.
  std::string ToString() const;

  // Applies b first, then a.
  friend Quaternion operator*(Quaternion a, Quaternion b);
  friend Vector3 operator*(Quaternion q, Vector3 v);
  // Same rotation within about 0.16 degrees (q and -q are the same rotation); meant for unit quaternions.
  friend bool operator==(Quaternion a, Quaternion b);
  friend bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

std::ostream& operator<<(std::ostream& os, const Quaternion& q);

}  // namespace eng

template <>
struct fmt::formatter<eng::Quaternion> : eng::ToStringFormatter<eng::Quaternion> {};
