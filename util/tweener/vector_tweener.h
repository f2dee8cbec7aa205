#pragma once
// A vector tween its owner advances once per frame, and the demo component that drives one.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "util/tweener/easing.h"

namespace GameLib::Tweener {

class Tweener {
 public:
  // A missing easing is Linear. The first update evaluates at elapsed time 0.
  void easeFromTo(eng::Vector3 from, eng::Vector3 to, float duration, TweenDelegate easing,
                  std::function<void()> callback);
  // Each update before the duration evaluates, then advances by the frame time; the finishing one yields `to`
  // exactly and, with callCallBack, calls the callback.
  void update(bool callCallBack);
  // update(false), the x and y of the progression into `into`, and the callback when this call finished.
  void update(eng::Vector2& into);

  float progressPct() const { return progressPct_; }
  bool animating() const { return animating_; }
  eng::Vector3 progression() const { return progression_; }
  eng::Vector3 from() const { return from_; }
  void setFrom(eng::Vector3 from) { from_ = from; }
  eng::Vector3 to() const { return to_; }
  void setTo(eng::Vector3 to) { to_ = to; }

 private:
  std::function<void()> callback_;
  TweenDelegate easing_ = Easing::Linear;
  eng::Vector3 from_;
  eng::Vector3 to_;
  float progressPct_ = 0.0f;
  bool animating_ = false;
  float timeElapsed_ = 0.0f;
  float duration_ = 1.0f;
  eng::Vector3 progression_;
};

}  // namespace GameLib::Tweener

// Tweens its own local position with BackEaseInOut, logging the progress each frame.
class Example : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}

  void startTweenTo(eng::Vector3 to);
  const GameLib::Tweener::Tweener& tweener() const { return tweener_; }

 protected:
  void Update() override;

 private:
  GameLib::Tweener::Tweener tweener_;
};
