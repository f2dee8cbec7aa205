/*
 * Computes easing curves and picks one by its kind. In each function t is the elapsed time, b the
 * start value, c the total change and d the duration, so a curve leads from about b at t = 0 to b
 * + c at t = d. The formulas divide by d, which therefore has to be above zero. The power families
 * share the PowerIn, PowerOut and PowerInOut helpers, and the OutIn kinds are put together from
 * their family's two simple curves. GetDelegate returns a plain function pointer, and the
 * functions keep no state between calls.
 */
#include "util/tweener/easing.h"

#include <array>
#include <cmath>

#include "engine/core/math/mathf.h"

namespace GameLib::Tweener {
namespace {

constexpr float kPi = eng::Mathf::PI;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kBack = 1.70158f;

float Pow2(float x) { return std::pow(2.0f, x); }
// Repeated multiplication keeps the sign of a negative base: Pow(-0.5, 3) is -0.125 and Pow(-0.5,
// 4) is 0.0625.
float Pow(float x, int n) {
  float result = 1.0f;
  for (int i = 0; i < n; ++i) result *= x;
  return result;
}

// The first half runs `out` over half the change, the second `in` over the other half.
float OutIn(TweenDelegate out, TweenDelegate in, float t, float b, float c, float d) {
  // Doubling t lets each half play its curve over the full d. With b = 0, c = 10, d = 2, a t of
  // 0.5 calls out(1, 0, 5, 2) and 1.5 calls in(1, 5, 5, 2).
  if (t < d / 2.0f) return out(t * 2.0f, b, c / 2.0f, d);
  return in(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

// Quad, cubic, quart and quint differ only in their power.
float PowerIn(int n, float t, float b, float c, float d) { return c * Pow(t / d, n) + b; }
float PowerOut(int n, float t, float b, float c, float d) {
  // The base runs from -1 to 0, and an even power loses its minus. The sign puts it back, so n = 3
  // and n = 4 both start at -1 + 1 = 0.
  const float sign = n % 2 == 0 ? -1.0f : 1.0f;
  return c * (sign * Pow(t / d - 1.0f, n) + 1.0f) + b;
}
float PowerInOut(int n, float t, float b, float c, float d) {
  // v runs from 0 to 2 with the middle at 1. The second half measures from the end: n = 3 at v =
  // 1.5 gives c / 2 * (-0.125 + 2), or 0.9375 c.
  const float v = t / (d / 2.0f);
  if (v < 1.0f) return c / 2.0f * Pow(v, n) + b;
  const float sign = n % 2 == 0 ? -1.0f : 1.0f;
  return c / 2.0f * (sign * Pow(v - 2.0f, n) + 2.0f) + b;
}

}  // namespace

float Easing::Linear(float t, float b, float c, float d) { return t * c / d + b; }

float Easing::ExpoEaseOut(float t, float b, float c, float d) {
  // 2^-10 is not zero, so without the test the curve would end about c / 1024 short.
  return t == d ? b + c : c * (1.0f - Pow2(-10.0f * t / d)) + b;
}
float Easing::ExpoEaseIn(float t, float b, float c, float d) {
  // The formula alone would start c / 1024 away from b.
  return t == 0.0f ? b : c * Pow2(10.0f * (t / d - 1.0f)) + b;
}
float Easing::ExpoEaseInOut(float t, float b, float c, float d) {
  if (t == 0.0f) return b;
  if (t == d) return b + c;
  const float v = t / (d / 2.0f);
  if (v < 1.0f) return c / 2.0f * Pow2(10.0f * (v - 1.0f)) + b;
  // At v = 1 both formulas give c / 2 + b, so the halves join without a jump.
  return c / 2.0f * (2.0f - Pow2(-10.0f * (v - 1.0f))) + b;
}
float Easing::ExpoEaseOutIn(float t, float b, float c, float d) { return OutIn(ExpoEaseOut, ExpoEaseIn, t, b, c, d); }

float Easing::CircEaseOut(float t, float b, float c, float d) {
  const float u = t / d - 1.0f;
  return c * std::sqrt(1.0f - u * u) + b;
}
float Easing::CircEaseIn(float t, float b, float c, float d) {
  const float u = t / d;
  // The root needs u within -1 to 1; a t past d gives NaN.
  return -c * (std::sqrt(1.0f - u * u) - 1.0f) + b;
}
float Easing::CircEaseInOut(float t, float b, float c, float d) {
  float v = t / (d / 2.0f);
  if (v < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - v * v) - 1.0f) + b;
  v -= 2.0f;
  return c / 2.0f * (std::sqrt(1.0f - v * v) + 1.0f) + b;
}
float Easing::CircEaseOutIn(float t, float b, float c, float d) { return OutIn(CircEaseOut, CircEaseIn, t, b, c, d); }

float Easing::QuadEaseOut(float t, float b, float c, float d) {
  const float u = t / d;
  // The same as 1 - (u - 1)^2 scaled by c: u = 0.5 gives 0.75 c.
  return -c * u * (u - 2.0f) + b;
}
float Easing::QuadEaseIn(float t, float b, float c, float d) { return PowerIn(2, t, b, c, d); }
float Easing::QuadEaseInOut(float t, float b, float c, float d) {
  const float v = t / (d / 2.0f);
  if (v < 1.0f) return c / 2.0f * v * v + b;
  // v = 1 gives c / 2, meeting the first half, and v = 2 gives c.
  return -c / 2.0f * ((v - 1.0f) * (v - 3.0f) - 1.0f) + b;
}
float Easing::QuadEaseOutIn(float t, float b, float c, float d) { return OutIn(QuadEaseOut, QuadEaseIn, t, b, c, d); }

float Easing::SineEaseOut(float t, float b, float c, float d) { return c * std::sin(t / d * kHalfPi) + b; }
float Easing::SineEaseIn(float t, float b, float c, float d) {
  // The cosine falls from 1 to 0, so adding c makes the curve start at b.
  return -c * std::cos(t / d * kHalfPi) + c + b;
}
float Easing::SineEaseInOut(float t, float b, float c, float d) {
  const float v = t / (d / 2.0f);
  if (v < 1.0f) return c / 2.0f * std::sin(v * kHalfPi) + b;
  return -c / 2.0f * (std::cos((v - 1.0f) * kHalfPi) - 2.0f) + b;
}
float Easing::SineEaseOutIn(float t, float b, float c, float d) { return OutIn(SineEaseOut, SineEaseIn, t, b, c, d); }

float Easing::CubicEaseOut(float t, float b, float c, float d) { return PowerOut(3, t, b, c, d); }
float Easing::CubicEaseIn(float t, float b, float c, float d) { return PowerIn(3, t, b, c, d); }
float Easing::CubicEaseInOut(float t, float b, float c, float d) { return PowerInOut(3, t, b, c, d); }
float Easing::CubicEaseOutIn(float t, float b, float c, float d) {
  return OutIn(CubicEaseOut, CubicEaseIn, t, b, c, d);
}

float Easing::QuartEaseOut(float t, float b, float c, float d) { return PowerOut(4, t, b, c, d); }
float Easing::QuartEaseIn(float t, float b, float c, float d) { return PowerIn(4, t, b, c, d); }
float Easing::QuartEaseInOut(float t, float b, float c, float d) { return PowerInOut(4, t, b, c, d); }
float Easing::QuartEaseOutIn(float t, float b, float c, float d) {
  return OutIn(QuartEaseOut, QuartEaseIn, t, b, c, d);
}

float Easing::QuintEaseOut(float t, float b, float c, float d) { return PowerOut(5, t, b, c, d); }
float Easing::QuintEaseIn(float t, float b, float c, float d) { return PowerIn(5, t, b, c, d); }
float Easing::QuintEaseInOut(float t, float b, float c, float d) { return PowerInOut(5, t, b, c, d); }
float Easing::QuintEaseOutIn(float t, float b, float c, float d) {
  return OutIn(QuintEaseOut, QuintEaseIn, t, b, c, d);
}

float Easing::ElasticEaseOut(float t, float b, float c, float d) {
  const float u = t / d;
  if (u == 1.0f) return b + c;
  // p is the length of one swing and s a quarter of it. That shift makes the sine -1 at t = 0,
  // where -c + c + b starts the curve at b.
  const float p = d * 0.3f;
  const float s = p / 4.0f;
  return c * Pow2(-10.0f * u) * std::sin((u * d - s) * (2.0f * kPi) / p) + c + b;
}
float Easing::ElasticEaseIn(float t, float b, float c, float d) {
  float u = t / d;
  if (u == 1.0f) return b + c;
  const float p = d * 0.3f;
  const float s = p / 4.0f;
  // u now runs from -1 to 0, so the power of two grows from 1/1024 to 1 and the swings widen
  // toward the end.
  u -= 1.0f;
  return -(c * Pow2(10.0f * u) * std::sin((u * d - s) * (2.0f * kPi) / p)) + b;
}
float Easing::ElasticEaseInOut(float t, float b, float c, float d) {
  float v = t / (d / 2.0f);
  if (v == 2.0f) return b + c;
  const float p = d * 0.45f;
  const float s = p / 4.0f;
  // v now runs from -1 to 1. At 0 the wave is -1, and both branches come to c / 2 + b.
  v -= 1.0f;
  const float wave = std::sin((v * d - s) * (2.0f * kPi) / p);
  if (v < 0.0f) return -0.5f * (c * Pow2(10.0f * v) * wave) + b;
  return c * Pow2(-10.0f * v) * wave * 0.5f + c + b;
}
float Easing::ElasticEaseOutIn(float t, float b, float c, float d) {
  return OutIn(ElasticEaseOut, ElasticEaseIn, t, b, c, d);
}

float Easing::BounceEaseOut(float t, float b, float c, float d) {
  // Four parabolas of equal curvature. 7.5625 is 2.75 squared, so the first reaches c at u = 1 /
  // 2.75. Each later one is centred by its subtraction and raised to touch c at its edges: for the
  // second, 0.5^2 + 0.75 = 1.
  float u = t / d;
  if (u < 1.0f / 2.75f) return c * (7.5625f * u * u) + b;
  if (u < 2.0f / 2.75f) {
    u -= 1.5f / 2.75f;
    return c * (7.5625f * u * u + 0.75f) + b;
  }
  if (u < 2.5f / 2.75f) {
    u -= 2.25f / 2.75f;
    return c * (7.5625f * u * u + 0.9375f) + b;
  }
  u -= 2.625f / 2.75f;
  return c * (7.5625f * u * u + 0.984375f) + b;
}
// The out curve turned around in time and value; its start is passed as 0 so that b is added only
// once.
float Easing::BounceEaseIn(float t, float b, float c, float d) { return c - BounceEaseOut(d - t, 0.0f, c, d) + b; }
float Easing::BounceEaseInOut(float t, float b, float c, float d) {
  if (t < d / 2.0f) return BounceEaseIn(t * 2.0f, 0.0f, c, d) * 0.5f + b;
  // Each half is computed over the full c and then halved, so this one needs c / 2 added to begin
  // where the first ended.
  return BounceEaseOut(t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}
float Easing::BounceEaseOutIn(float t, float b, float c, float d) {
  return OutIn(BounceEaseOut, BounceEaseIn, t, b, c, d);
}

float Easing::BackEaseOut(float t, float b, float c, float d) {
  const float u = t / d - 1.0f;
  // Overshoots b + c before settling: the inner sum turns positive once u passes about -0.63.
  return c * (u * u * ((kBack + 1.0f) * u + kBack) + 1.0f) + b;
}
float Easing::BackEaseIn(float t, float b, float c, float d) {
  const float u = t / d;
  // Backs away first: u = 0.5 gives about -0.088 c, and the sign turns near u = 0.63.
  return c * u * u * ((kBack + 1.0f) * u - kBack) + b;
}
float Easing::BackEaseInOut(float t, float b, float c, float d) {
  const float s = kBack * 1.525f;
  float v = t / (d / 2.0f);
  if (v < 1.0f) return c / 2.0f * (v * v * ((s + 1.0f) * v - s)) + b;
  v -= 2.0f;
  return c / 2.0f * (v * v * ((s + 1.0f) * v + s) + 2.0f) + b;
}
float Easing::BackEaseOutIn(float t, float b, float c, float d) { return OutIn(BackEaseOut, BackEaseIn, t, b, c, d); }

TweenDelegate Easing::GetDelegate(EaseTweenerType easeTweenerType) {
#define GAMELIB_EASE_FUNCTION(name) name,
  // The enumeration expands the same list, so entry i is the function for enumerator i.
  static constexpr std::array<TweenDelegate, kEaseTweenerTypeCount> kTable{GAMELIB_EASE_KINDS(GAMELIB_EASE_FUNCTION)};
#undef GAMELIB_EASE_FUNCTION
  const auto index = static_cast<std::int32_t>(easeTweenerType);
  // A number cast to the enum may lie outside the table; Linear stands in for it.
  if (index < 0 || index >= kEaseTweenerTypeCount) return Linear;
  return kTable[static_cast<std::size_t>(index)];
}

}  // namespace GameLib::Tweener
