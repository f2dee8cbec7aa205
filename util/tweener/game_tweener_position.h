#pragma once
// Moves an object from where it stood when the run passed its delay to a world position (forward), or back
// (backward), along a curve source.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "util/tweener/game_tweener.h"

namespace GameLib::Tweener {

class GameTweenerPosition : public eng::Behaviour {
 public:
  float normalizedTime = 0.0f;  // not read
  eng::Vector3 endPos;
  UpdateType UpdateType_ = UpdateType::Update;  // not read: the run follows updateType
  bool overrideObj = false;
  eng::Ref<eng::GameObject> target;
  float duration = 1.0f;
  UpdateType updateType = UpdateType::Update;
  GameTweener gameTweener;
  float delay = 0.0f;

  template <class V>
  void Visit(V& v) {
    v("normalizedTime", normalizedTime);
    v("endPos", endPos);
    v("UpdateType", UpdateType_);
    v("overrideObj", overrideObj);
    v("target", target);
    v("duration", duration);
    v("updateType", updateType);
    v("gameTweener", gameTweener);
    v("delay", delay);
  }

  void StartForward();
  void StartBackward();
  void StopTweener();
  // The world position of this component's own object, also when another object is moved.
  void InitStartPosition();
  // A duration of 0 or less reaches the end as soon as the delay has passed.
  void DoUpdate(float deltaTime);

  bool isPlaying() const { return isPlaying_; }
  float Duration() const { return duration + delay; }

 protected:
  void Update() override;
  // Physics steps advance by the frame's unscaled time, as the game always did.
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void Start(bool forward);

  float currentTime_ = 0.0f;
  bool forward_ = true;
  eng::Vector3 startPos_;
  bool isPlaying_ = false;
  bool inited_ = false;
};

}  // namespace GameLib::Tweener
