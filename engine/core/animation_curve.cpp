#include "engine/core/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace eng {
namespace {

bool TimeBefore(float time, const Keyframe& key) { return time < key.time; }
bool KeyBefore(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Hermite(const Keyframe& left, const Keyframe& right, float time) {
  const float span = right.time - left.time;
  const float startSlope = left.outTangent * span;
  const float endSlope = right.inTangent * span;
  // Covers infinite tangents and finite ones whose scaled slope overflows: either would turn the sum into
  // infinity or NaN.
  if (!std::isfinite(startSlope) || !std::isfinite(endSlope)) return left.value;

  const float s = (time - left.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * left.value + h10 * startSlope + h01 * right.value + h11 * endSlope;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
  std::stable_sort(this->keys.begin(), this->keys.end(), KeyBefore);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  // Written so that a NaN time lands here too.
  if (!(time >= keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key after `time`; it has a predecessor at or before `time`, so the segment is never empty.
  auto right = std::upper_bound(keys.begin(), keys.end(), time, TimeBefore);
  return Hermite(*std::prev(right), *right, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::upper_bound(keys.begin(), keys.end(), key.time, TimeBefore);
  return static_cast<int>(std::distance(keys.begin(), keys.insert(at, key)));
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
  return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

}  // namespace eng
