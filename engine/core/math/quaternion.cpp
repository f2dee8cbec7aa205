#include "engine/core/math/quaternion.h"

#include <cmath>
#include <numbers>
#include <ostream>

#include "engine/core/math/mathf.h"

namespace eng {
namespace {

// Euler conversions run in double and round once at the end, so a round trip through the float
// quaternion stays within a few float ulps of the input.
constexpr double kHalfDegreeToRadians = std::numbers::pi / 360.0;

float DegreesIn0To360(double radians) {
  double degrees = std::fmod(radians * (180.0 / std::numbers::pi), 360.0);
  if (degrees < 0.0) degrees += 360.0;
  const auto result = static_cast<float>(degrees);
  // Just below 360 can round up to it; -0 would print as "-0.00".
  if (result >= 360.0f || result == 0.0f) return 0.0f;
  return result;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  const double a = x * kHalfDegreeToRadians, b = y * kHalfDegreeToRadians, c = z * kHalfDegreeToRadians;
  const double sa = std::sin(a), ca = std::cos(a);
  const double sb = std::sin(b), cb = std::cos(b);
  const double sc = std::sin(c), cc = std::cos(c);
  // qy * qx * qz expanded.
  return {static_cast<float>(cb * sa * cc + sb * ca * sc), static_cast<float>(sb * ca * cc - cb * sa * sc),
          static_cast<float>(cb * ca * sc - sb * sa * cc), static_cast<float>(cb * ca * cc + sb * sa * sc)};
}

Vector3 Quaternion::eulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  const double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (length == 0.0) return Vector3::zero();
  qx /= length, qy /= length, qz /= length, qw /= length;

  // With A, B, C the half angles, qy * qx * qz factors into
  //   qw + qx = (cos A + sin A) cos(B - C)    qy - qz = (cos A + sin A) sin(B - C)
  //   qw - qx = (cos A - sin A) cos(B + C)    qy + qz = (cos A - sin A) sin(B + C)
  // which reads every angle through atan2 and stays well conditioned right up to x = +-90.
  const double plus = std::hypot(qw + qx, qy - qz);    // sqrt2 sin(A + 45deg)
  const double minus = std::hypot(qw - qx, qy + qz);   // sqrt2 cos(A + 45deg)
  const double angleX = 2.0 * std::atan2(plus, minus) - std::numbers::pi / 2.0;
  double angleY = 0.0, angleZ = 0.0;
  constexpr double kGimbalLock = 1e-6;
  if (minus < kGimbalLock) {
    angleY = 2.0 * std::atan2(qy - qz, qw + qx);  // x = +90: only y - z is defined
  } else if (plus < kGimbalLock) {
    angleY = 2.0 * std::atan2(qy + qz, qw - qx);  // x = -90: only y + z is defined
  } else {
    const double difference = std::atan2(qy - qz, qw + qx);
    const double sum = std::atan2(qy + qz, qw - qx);
    angleY = sum + difference;
    angleZ = sum - difference;
  }
  return {DegreesIn0To360(angleX), DegreesIn0To360(angleY), DegreesIn0To360(angleZ)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  const double half = degrees * kHalfDegreeToRadians;
  const auto s = static_cast<float>(std::sin(half));
  return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float sqrLength = Dot(q, q);
  if (sqrLength == 0.0f) return q;
  return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The relative rotation conj(a) * b; atan2 keeps small angles exact where acos(dot) would not.
  const Quaternion r = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
  const float sine = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  return 2.0f * std::atan2(sine, std::fabs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float length = std::sqrt(Dot(q, q));
  if (length == 0.0f) return identity();
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  float wa = 1.0f - t, wb = t;
  // Nearly parallel: the sine below would lose all precision, and linear blending is exact enough.
  if (cosine < 0.9995f) {
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    wa = std::sin(wa * theta) / sine;
    wb = std::sin(wb * theta) / sine;
  }
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

std::string Quaternion::ToString() const {
  return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w);
}

Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
  // v + w t + u x t with t = 2 (u x v): the expanded form of q v q^-1 for a unit q.
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

bool operator==(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f; }

std::ostream& operator<<(std::ostream& os, const Quaternion& q) { return os << q.ToString(); }

}  // namespace eng
