/*
 * Forwards to the standard float functions and adds angle wrapping, tolerant comparison and int
 * conversions that round first, then saturate.
 */
#include "engine/core/math/mathf.h"

#include <cmath>

#include "engine/core/math/wrap.h"

namespace eng {

float Mathf::Repeat(float t, float length) {
  // Floor wraps negatives upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches rounding
  // error at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350, 340 becomes -20; exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

bool Mathf::Approximately(float a, float b) {
  // Near zero the relative part vanishes, so eight denormals serve as the least tolerance.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }
float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }
// The default rounding mode is to-nearest-even, and nothing in the program changes it.
float Mathf::Round(float f) { return std::nearbyint(f); }

int Mathf::FloorToInt(float f) { return SaturateToInt32(std::floor(f)); }
int Mathf::CeilToInt(float f) { return SaturateToInt32(std::ceil(f)); }
int Mathf::RoundToInt(float f) { return SaturateToInt32(std::nearbyint(f)); }

}  // namespace eng
