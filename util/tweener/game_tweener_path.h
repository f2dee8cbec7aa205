#pragma once
// Two curve sources made into a 2D point per normalised time, and the two looping runners that read one: along a
// line with a sideways shift, and swinging a direction through an arc.
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "util/tweener/game_tweener.h"

namespace GameLib::Tweener {

// A data asset: {"$type": "GameTweenerPath", "customSpeed": false, "distanceTweener": {...}, "pathTweener": {...}}.
class GameTweenerPath : public eng::Object {
 public:
  bool customSpeed = false;
  GameTweener distanceTweener;
  GameTweener pathTweener;

  // (distance along the path, sideways amount): x is t itself unless customSpeed.
  eng::Vector2 Evaluate(float t) const;

  template <class V>
  void Visit(V& v) {
    v("customSpeed", customSpeed);
    v("distanceTweener", distanceTweener);
    v("pathTweener", pathTweener);
  }
};

// A duration of 0 or less holds both runners at the path's end (t = 1) rather than dividing by it.
class TweenerPathRunner {
 public:
  explicit TweenerPathRunner(const GameTweenerPath* gameTweenerPath) : gameTweenerPath_(gameTweenerPath) {}

  bool ReverseCurve = false;
  float HorizontalLength = 1.0f;

  // Keeps the current time.
  void Init(eng::Vector3 from, eng::Vector3 to, float duration);
  void Tick(float deltaTime);
  // from + D·p.x, shifted along the x-y perpendicular of D by p.y · HorizontalLength.
  eng::Vector3 Evaluate(float t) const;

  eng::Vector3 Position() const { return position_; }
  eng::Vector3 LookAtPoint() const { return lookAtPoint_; }

 private:
  const GameTweenerPath* gameTweenerPath_;
  eng::Vector3 from_;
  eng::Vector3 to_;
  float duration_ = 0.0f;
  float currentTime_ = 0.0f;
  float lookForward_ = 0.1f;
  eng::Vector3 position_;
  eng::Vector3 lookAtPoint_;
};

class TweenerRoundRunner {
 public:
  explicit TweenerRoundRunner(const GameTweenerPath* gameTweenerPath) : gameTweenerPath_(gameTweenerPath) {}

  bool ReverseCurve = false;

  // Restarts from time 0.
  void Init(eng::Vector2 dir, float degree, float duration);
  void Tick(float deltaTime);
  // Degrees in [0, 360), measured clockwise from +y.
  float Rotation() const { return rotation_; }

 private:
  const GameTweenerPath* gameTweenerPath_;
  eng::Vector2 dir_;
  float degree_ = 0.0f;
  float duration_ = 0.0f;
  float currentTime_ = 0.0f;
  float rotation_ = 0.0f;
};

}  // namespace GameLib::Tweener
