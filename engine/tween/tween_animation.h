#pragma once
// A tween set in asset data: one property of a target animated from `from` to `to`. Nothing plays by itself; code
// drives it with PlayForward, PlayBackwards, Restart, Rewind, Goto and Pause (tween.h has the rules). It runs
// once per play (no loops), stays usable after completing, and dies silently with its own object or its target.
//
// The target is `target` or, when that is left empty, this component's own object. Position properties move the
// target's transform; any other property is asked of the target if it implements ITweenTarget, else of the first
// component on the target's object that implements it and has the property.
//
//   {"type": "TweenAnimation", "target": "#3:Image", "property": "Alpha", "from": 0, "to": 1, "duration": 0.9,
//    "ease": "Linear", "onComplete": [...]}
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_target.h"
#include "engine/tween/tween_value.h"

namespace eng {

class TweenAnimation final : public Behaviour {
 public:
  template <class V>
  void Visit(V& v) {
    v("target", target);
    v("property", property);
    v("from", from);
    v("to", to);
    v("duration", duration);
    v("delay", delay);
    v("ease", ease);
    v("unscaled", unscaled);
    v("onComplete", onComplete);
  }

  ~TweenAnimation() override;

  // Read when the tween is first played; changes later do not reach a tween already made.
  Ref<Component> target;
  TweenProperty property = TweenProperty::Alpha;
  TweenValue from;
  TweenValue to;
  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  // Runs once each time a forward play reaches the end: the persistent calls, then runtime listeners.
  CallbackList<> onComplete;

  void PlayForward();
  void PlayBackwards();
  void Restart();
  void Rewind();
  void Pause();
  // "Go to time and play on": to `seconds` from the start, then on in the current direction when andPlay.
  void Goto(float seconds, bool andPlay);

  bool isPlaying() const { return tween_.IsPlaying(); }
  bool isComplete() const { return tween_.IsComplete(); }
  // Seconds from the start of the run; 0 before the first play.
  float position() const { return tween_.position(); }

 private:
  // The tween, made on first use; an empty handle when the target cannot be animated (logged once).
  TweenHandle& Handle();
  TweenHandle MakeTween();

  TweenHandle tween_;
  bool made_ = false;
  bool reportedMissingTarget_ = false;
};

}  // namespace eng
