#pragma once
// Scalar helpers in 32-bit float, with the conventions the game's arithmetic relies on.
#include <concepts>
#include <limits>

namespace eng {

struct Mathf {
  // The smallest positive denormal: this is why the build never enables flush-to-zero or fast-math.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  // The int forms only match when every argument is an int, so a mixed call such as
  // Max(0.0f, count) still picks the float form instead of being ambiguous.
  template <std::same_as<int> I>
  static constexpr I Min(I a, I b) { return a < b ? a : b; }
  template <std::same_as<int> I>
  static constexpr I Max(I a, I b) { return a > b ? a : b; }
  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  template <std::same_as<int> I>
  static constexpr I Clamp(I value, I min, I max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // 0 when a == b, so callers never divide by zero.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  // 1 for zero (and for -0), -1 below; NaN counts as negative.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  // t wrapped into [0, length].
  static float Repeat(float t, float length);
  // Shortest signed difference between two angles in degrees, in [-180, 180].
  static float DeltaAngle(float current, float target);
  // Relative tolerance for ordinary magnitudes, a few denormals near zero.
  static bool Approximately(float a, float b);

  static float Sqrt(float f);
  static float Sin(float radians);
  static float Cos(float radians);
  static float Acos(float f);
  static float Atan2(float y, float x);
  static float Floor(float f);
  static float Ceil(float f);
  // Halves go to the even neighbour.
  static float Round(float f);
  // Conversions saturate: NaN -> 0, out of range -> INT_MIN / INT_MAX.
  static int FloorToInt(float f);
  static int CeilToInt(float f);
  static int RoundToInt(float f);
};

}  // namespace eng
