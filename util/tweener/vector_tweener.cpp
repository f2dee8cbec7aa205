/*
 * Advances a vector tween by the frame time, easing x, y and z separately, and applies one to a
 * component's local position. easeFromTo sets up the run. The owner then calls one update overload
 * per frame and reads the stored progression.
 */
#include "util/tweener/vector_tweener.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace GameLib::Tweener {

void Tweener::easeFromTo(eng::Vector3 from, eng::Vector3 to, float duration, TweenDelegate easing,
                         std::function<void()> callback) {
  easing_ = easing ? easing : Easing::Linear;
  from_ = from;
  to_ = to;
  duration_ = duration;
  callback_ = std::move(callback);
  timeElapsed_ = 0.0f;
  progressPct_ = 0.0f;
  animating_ = true;
}

void Tweener::update(bool callCallBack) {
  if (!animating_) return;
  // Sampling comes before the clock moves: with duration 1 and frames of 0.25 it evaluates at 0,
  // 0.25, 0.5 and 0.75, and the fifth update finishes.
  if (timeElapsed_ < duration_) {
    progression_ = {easing_(timeElapsed_, from_.x, to_.x - from_.x, duration_),
                    easing_(timeElapsed_, from_.y, to_.y - from_.y, duration_),
                    easing_(timeElapsed_, from_.z, to_.z - from_.z, duration_)};
    progressPct_ = timeElapsed_ / duration_;
    timeElapsed_ += eng::Time::deltaTime();
    return;
  }
  animating_ = false;
  timeElapsed_ = 0.0f;
  progression_ = to_;
  progressPct_ = 1.0f;
  if (callCallBack && callback_) callback_();
}

void Tweener::update(eng::Vector2& into) {
  const bool wasAnimating = animating_;
  // The callback is held back here so that it runs after the final x and y are in place.
  update(false);
  into.x = progression_.x;
  into.y = progression_.y;
  if (wasAnimating && !animating_ && callback_) callback_();
}

}  // namespace GameLib::Tweener

void Example::startTweenTo(eng::Vector3 to) {
  tweener_.easeFromTo(transform()->localPosition(), to, 1.0f, GameLib::Tweener::Easing::BackEaseInOut,
                      [] { eng::Log::Info("Tween Completed"); });
}

void Example::Update() {
  // Without this check an idle tweener would keep overwriting the local position with its stored
  // progression.
  if (!tweener_.animating()) return;
  tweener_.update(true);
  transform()->SetLocalPosition(tweener_.progression());
  eng::Log::Info(fmt::format("Progression Percentage: {0}", tweener_.progressPct()));
  eng::Log::Info("Progression Position: " + tweener_.progression().ToString());
}
