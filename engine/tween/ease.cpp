/*
 * Turns a normalised time into eased progress. EaseProgress clamps the time first, so the curve
 * helpers only ever see values in [0, 1]. Just the ease-in shapes are written out for the power
 * curves; their out and in-out forms are derived by mirroring.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/math/mathf.h"

namespace eng {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
// The usual overshoot of the back ease: about 10% past the end.
constexpr float kBackOvershoot = 1.70158f;

float InOut(float t, float (*in)(float)) {
  return t < 0.5f ? in(t * 2.0f) / 2.0f : 1.0f - in((1.0f - t) * 2.0f) / 2.0f;
}
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InSine(float t) { return 1.0f - std::cos(t * kHalfPi); }

}  // namespace

float EaseProgress(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return 1.0f - InQuad(1.0f - t);
    case Ease::InOutQuad:
      return InOut(t, InQuad);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return 1.0f - InCubic(1.0f - t);
    case Ease::InOutCubic:
      return InOut(t, InCubic);
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return (1.0f - std::cos(t * std::numbers::pi_v<float>)) / 2.0f;
    case Ease::OutBack: {
      // u runs from -1 to 0. At -1 the bracket is -1, so the result starts at 0; at 0 the whole
      // term vanishes and leaves 1.
      const float u = t - 1.0f;
      return 1.0f + u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot);
    }
  }
  return t;
}

}  // namespace eng
