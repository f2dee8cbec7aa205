/*
 * Turns time into points and directions by sampling a path's curves. Both runners wrap their time
 * so the motion repeats, and need Init before Tick. The line runner uses distance and sideways
 * amount, the round runner the sideways amount alone.
 */
#include "util/tweener/game_tweener_path.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/mathf.h"

namespace GameLib::Tweener {

eng::Vector2 GameTweenerPath::Evaluate(float t) const {
  const float x = customSpeed ? distanceTweener.Evaluate(t) : t;
  return {x, pathTweener.Evaluate(t)};
}

void TweenerPathRunner::Init(eng::Vector3 from, eng::Vector3 to, float duration) {
  from_ = from;
  to_ = to;
  duration_ = duration;
}

void TweenerPathRunner::Tick(float deltaTime) {
  float t = 1.0f;
  if (duration_ > 0.0f) {
    currentTime_ = std::fmod(currentTime_ + deltaTime, duration_);
    t = currentTime_ / duration_;
  }
  position_ = Evaluate(t);
  lookAtPoint_ = Evaluate(std::clamp(t + lookForward_, 0.0f, 1.0f));
}

eng::Vector3 TweenerPathRunner::Evaluate(float t) const {
  const eng::Vector2 p = gameTweenerPath_->Evaluate(t);
  const eng::Vector3 d = to_ - from_;
  // The perpendicular keeps the x-y length of d, so the shift grows with distance: d = (4, 0, 0),
  // p.y = 0.5 and HorizontalLength 1 give 2 along +y, or -y when reversed.
  const eng::Vector3 side = ReverseCurve ? eng::Vector3(d.y, -d.x, 0.0f) : eng::Vector3(-d.y, d.x, 0.0f);
  return from_ + d * p.x + side * (p.y * HorizontalLength);
}

void TweenerRoundRunner::Init(eng::Vector2 dir, float degree, float duration) {
  dir_ = dir;
  degree_ = degree;
  duration_ = duration;
  currentTime_ = 0.0f;
}

void TweenerRoundRunner::Tick(float deltaTime) {
  currentTime_ += deltaTime;
  const float t = duration_ > 0.0f ? std::fmod(currentTime_ / duration_, 1.0f) : 1.0f;
  const eng::Vector2 p = gameTweenerPath_->Evaluate(t);
  const float angle = p.y * degree_ + (ReverseCurve ? -degree_ / 2.0f : degree_ / 2.0f);
  const float a = angle * eng::Mathf::Deg2Rad;
  const eng::Vector2 r(dir_.x * std::cos(a) + dir_.y * std::sin(a), dir_.y * std::cos(a) - dir_.x * std::sin(a));
  // atan2 counts counterclockwise from +x, so this spans -90 to 270 and negatives wrap: r = (-1,
  // 1) gives 135, then -45, then 315.
  rotation_ = 90.0f - std::atan2(r.y, r.x) * eng::Mathf::Rad2Deg;
  if (rotation_ < 0.0f) rotation_ += 360.0f;
}

}  // namespace GameLib::Tweener
