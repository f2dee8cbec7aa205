/*
 * Builds a service tween from the component's fields on first use and passes playback calls on to
 * it. MakeTween picks what to drive, either the host's transform or an ITweenTarget, and wraps it
 * in an apply function that blends between copies of `from` and `to`. The tween is bound to the
 * driven object and kept after completion, so one tween serves all later plays.
 */
#include "engine/tween/tween_animation.h"

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_names.h"
#include "engine/tween/tween_system.h"

namespace eng {
namespace {

bool MovesTransform(TweenProperty property) {
  return property == TweenProperty::Position || property == TweenProperty::LocalPosition;
}

// The host itself is preferred, so a target naming one component is honoured even when a sibling
// has the same property. Otherwise the first match in component order wins; null means nothing on
// the object has it.
ITweenTarget* FindTweenTarget(Component& host, TweenProperty property) {
  auto* direct = dynamic_cast<ITweenTarget*>(&host);
  if (direct && direct->HasTweenProperty(property)) return direct;
  for (const auto& component : host.gameObject()->components()) {
    auto* candidate = dynamic_cast<ITweenTarget*>(component.get());
    if (candidate && candidate->HasTweenProperty(property)) return candidate;
  }
  return nullptr;
}

}  // namespace

// The service owns the tween and would go on stepping it after this component is gone.
TweenAnimation::~TweenAnimation() { tween_.Kill(); }

TweenHandle& TweenAnimation::Handle() {
  if (!made_) {
    tween_ = MakeTween();
    // Stays false after a failed attempt, so the next call tries again, for instance once a
    // suitable component was added. A tween that was made and has died since is not rebuilt.
    made_ = tween_.IsActive();
  }
  return tween_;
}

TweenHandle TweenAnimation::MakeTween() {
  // A target that was set and is gone since is not replaced by this object: it just plays nothing.
  if (target.assigned() && !target) return {};
  // Without a target the component is its own host, so the search covers its own game object.
  Component& host = target ? *target : *this;
  // Copies for the lambdas to capture; editing the fields later does not change a running tween.
  const TweenValue start = from;
  const TweenValue end = to;
  std::function<void(float)> apply;
  Ref<Object> driven;
  if (MovesTransform(property)) {
    const Ref<Transform> transform(host.transform());
    driven = transform;
    const bool local = property == TweenProperty::LocalPosition;
    apply = [transform, local, start, end](float progress) {
      const Vector3 position = TweenValue::Lerp(start, end, progress).AsVector3();
      local ? transform->SetLocalPosition(position) : transform->SetPosition(position);
    };
  } else if (ITweenTarget* found = FindTweenTarget(host, property)) {
    const Ref<ITweenTarget> tweenTarget(found);
    // The interface is not an Object, while SetTarget needs one to notice its destruction, hence
    // the cross-cast.
    driven = Ref<Object>(dynamic_cast<Object*>(found));
    apply = [tweenTarget, start, end, property = property](float progress) {
      tweenTarget->SetTweenValue(property, TweenValue::Lerp(start, end, progress));
    };
  } else {
    if (!reportedMissingTarget_) {
      reportedMissingTarget_ = true;
      Log::ErrorF("{}: {} cannot animate {}", ToString(), host.ToString(), EnumName(property));
    }
    return {};
  }
  // No `begin` function is needed, because the start value comes from `from` and not from the
  // target's current state.
  TweenHandle made = TweenSystem::Current().Add(duration, nullptr, std::move(apply));
  // Bound to the driven object, not to this component, whose own end is handled by the destructor.
  // Auto-kill is off so that Restart and PlayBackwards work after completion.
  made.SetEase(ease).SetDelay(delay).SetUnscaled(unscaled).SetAutoKill(false).SetTarget(driven);
  made.OnComplete([self = Ref<TweenAnimation>(this)] {
    if (self) self->onComplete.Invoke();
  });
  // Add returns a tween that is already playing. Pausing it here, before any step, leaves the
  // target untouched until the caller's command arrives.
  made.Pause();
  return made;
}

void TweenAnimation::PlayForward() { Handle().PlayForward(); }
void TweenAnimation::PlayBackwards() { Handle().PlayBackwards(); }
void TweenAnimation::Restart() { Handle().Restart(); }
void TweenAnimation::Rewind() { Handle().Rewind(); }
void TweenAnimation::Pause() { Handle().Pause(); }
void TweenAnimation::Goto(float seconds, bool andPlay) { Handle().Goto(seconds, andPlay); }

}  // namespace eng
