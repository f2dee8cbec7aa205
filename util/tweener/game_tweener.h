#pragma once
// A curve source set in scene data: a keyframed curve or an ease kind, read at a normalised time. It can also run
// itself as a timed tween on one of UpdateManager's lists, raising `action` with the tweened value.
#include <optional>

#include "core/update/i_updateable.h"
#include "engine/core/curve_field.h"
#include "engine/core/delegate.h"
#include "util/tweener/ease_tweener_type.h"

namespace GameLib::Tweener {

class GameTweener : public IUpdateable {
 public:
  enum class CurveType : std::int32_t { KeyframedCurve = 0, EasingTweener = 1 };

  GameTweener() = default;
  // A copy takes the settings only: it is idle, so no registration is ever held twice.
  GameTweener(const GameTweener& other);
  GameTweener& operator=(const GameTweener& other);
  // Leaves the list it joined, so UpdateManager never calls a tweener that is gone.
  ~GameTweener() override;

  // Scene data.
  CurveType curveType = CurveType::KeyframedCurve;
  eng::CurveField curve;
  EaseTweenerType easing = EaseTweenerType::Linear;
  bool update = false;  // not read
  float duration = 0.0f;
  UpdateType updateType = UpdateType::Update;
  float delay = 0.0f;

  // Handlers get fromValue + Evaluate(progress) · (toValue − fromValue).
  eng::Event<float> action;

  // The curve at t: the keyframed curve, or the ease over (t, 0, 1, 1); any other kind gives 0.
  float Evaluate(float t) const;

  // Stops a registered run, then registers a new one from time 0.
  void StartTweener(float fromValue, float toValue);
  void StartTweener();
  // Leaves the list that `updateType` names now.
  void StopTweener();
  // The run ends after the update whose progress reaches 1, having raised the end value once. A duration of 0 or
  // less is done as soon as the delay has passed.
  void Update(float deltaTime) override;

  bool isLerpping() const { return isLerpping_; }
  float currentTimer() const { return currentTimer_; }
  float currentValue() const { return currentValue_; }
  float fromValue() const { return fromValue_; }
  float toValue() const { return toValue_; }

  template <class V>
  void Visit(V& v) {
    v("curveType", curveType);
    v("curve", curve);
    v("easing", easing);
    v("update", update);
    v("duration", duration);
    v("updateType", updateType);
    v("delay", delay);
    v("fromValue", fromValue_);
    v("toValue", toValue_);
  }

 private:
  void CopySettings(const GameTweener& other);
  void Leave();

  float currentTimer_ = 0.0f;
  float currentValue_ = 0.0f;
  bool isLerpping_ = false;
  float fromValue_ = 0.0f;
  float toValue_ = 1.0f;
  // The list actually joined, which StopTweener can miss when `updateType` changed during the run.
  std::optional<UpdateType> joined_;
};

}  // namespace GameLib::Tweener
