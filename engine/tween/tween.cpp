/*
 * Runs a tween's playback state and the handle that steers it. Advance spends the frame time on
 * the delay, then goes through MoveTo and Apply, which clamp the position, ease it and hand it to
 * the setter. Handle calls first lock the shared state through Live, so they do nothing on a dead
 * tween. Since setters and callbacks can call back into the same tween, flags are set before user
 * code runs and liveness is checked again after it.
 */
#include "engine/tween/tween.h"

#include <algorithm>

namespace eng {
namespace tween_detail {

// A destroyed target is only noticed when somebody asks, and the answer is then latched in
// `killed`. `hasTarget` tells a tween that never had a target from one that lost it.
bool TweenState::Alive() {
  if (!killed && hasTarget && !target) killed = true;
  return !killed;
}

void TweenState::Apply() {
  if (!begun) {
    // Set before the call, so a `begin` that throws or moves this tween does not run a second
    // time.
    begun = true;
    if (begin) begin();
  }
  // A zero duration counts as finished, which avoids dividing by zero; even a Rewind of such a
  // tween applies the end value.
  const float t = duration > 0.0f ? position / duration : 1.0f;
  apply(EaseProgress(ease, t));
}

void TweenState::MoveTo(float newPosition) {
  position = std::clamp(newPosition, 0.0f, duration);
  // Leaving the end re-arms completion, so a forward play after a backward one can complete again.
  if (position < duration) completed = false;
  Apply();
}

void TweenState::Advance(float seconds) {
  if (!playing || !Alive()) return;
  if (!backwards && delayLeft > 0.0f) {
    if (seconds < delayLeft) {
      delayLeft -= seconds;
      return;
    }
    // The rest of the step goes into the movement, so no time is lost: with 0.1 s of delay left, a
    // step of 0.25 s moves the tween by 0.15 s.
    seconds -= delayLeft;
    delayLeft = 0.0f;
  }
  if (backwards) {
    MoveTo(position - seconds);
    if (position <= 0.0f) playing = false;
    return;
  }
  MoveTo(position + seconds);
  // A setter may have killed the tween or destroyed its target: then there is no completion.
  if (position < duration || !Alive()) return;
  playing = false;
  // Marked first: a callback that throws or plays the tween again must not see it uncompleted.
  completed = true;
  // Happens before the callback, so inside it an auto-killed tween is already dead to its handles
  // and a Restart there does nothing.
  if (autoKill) killed = true;
  if (onComplete) {
    const std::function<void()> callback = onComplete;  // the callback may replace itself
    callback();
  }
}

}  // namespace tween_detail

// The returned pointer also keeps the state in existence while the calling method uses it, even if
// a setter run by that method gets the tween dropped from the service.
std::shared_ptr<tween_detail::TweenState> TweenHandle::Live() const {
  std::shared_ptr<tween_detail::TweenState> state = state_.lock();
  return state && state->Alive() ? state : nullptr;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
  const auto state = Live();
  return state && state->playing;
}

bool TweenHandle::IsComplete() const {
  const auto state = Live();
  return state && state->completed;
}

bool TweenHandle::IsBackwards() const {
  const auto state = Live();
  return state && state->backwards;
}

float TweenHandle::position() const {
  const auto state = Live();
  return state ? state->position : 0.0f;
}

float TweenHandle::duration() const {
  const auto state = Live();
  return state ? state->duration : 0.0f;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (const auto state = Live()) state->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (const auto state = Live()) {
    state->delay = std::max(0.0f, seconds);
    // Only a tween that has not begun still waits; a running one keeps going.
    if (!state->begun) state->delayLeft = state->delay;
  }
  return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (const auto state = Live()) state->unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
  if (const auto state = Live()) state->autoKill = autoKill;
  return *this;
}

TweenHandle& TweenHandle::SetTarget(Ref<Object> target) {
  if (const auto state = Live()) {
    // Read before the move below, which may leave `target` empty. An unassigned reference unbinds
    // the tween.
    state->hasTarget = target.assigned();
    state->target = std::move(target);
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (const auto state = Live()) state->onComplete = std::move(callback);
  return *this;
}

void TweenHandle::Play() {
  const auto state = Live();
  if (!state) return;
  // Nothing left to play in this direction.
  if (state->backwards ? state->position <= 0.0f : state->completed) return;
  state->playing = true;
}

void TweenHandle::Pause() {
  if (const auto state = Live()) state->playing = false;
}

void TweenHandle::PlayForward() {
  if (const auto state = Live()) {
    // The direction has to be set before Play, which uses it to decide whether anything is left to
    // play.
    state->backwards = false;
    Play();
  }
}

void TweenHandle::PlayBackwards() {
  if (const auto state = Live()) {
    state->backwards = true;
    Play();
  }
}

void TweenHandle::Restart() {
  // Rewind clears `completed`, without which Play would refuse a finished tween. It also applies
  // the start value, and if that setter kills the tween, PlayForward finds it dead and does
  // nothing.
  Rewind();
  PlayForward();
}

void TweenHandle::Rewind() {
  const auto state = Live();
  if (!state) return;
  state->playing = false;
  state->backwards = false;
  state->completed = false;
  state->delayLeft = state->delay;
  state->MoveTo(0.0f);
}

void TweenHandle::Goto(float seconds, bool andPlay) {
  const auto state = Live();
  if (!state) return;
  state->playing = false;
  // Cleared even when the jump lands on the end: a forward Goto(duration, true) then plays, and
  // completes again on its next step.
  state->completed = false;
  state->delayLeft = 0.0f;
  state->MoveTo(seconds);
  if (andPlay) Play();
}

void TweenHandle::Kill() {
  // Only marks the state; the service drops it at the end of a later step, so killing from inside
  // a callback does not disturb the step in progress.
  if (const auto state = state_.lock()) state->killed = true;
}

}  // namespace eng
