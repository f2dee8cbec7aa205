#pragma once
// One running tween and the handle its maker keeps. The tween service owns the tween; a handle only watches it,
// so every call on a handle whose tween is gone (killed, or finished and auto-killed) does nothing.
//
// A tween runs a position from 0 to its duration. Playing forward moves it toward the duration, playing backwards
// toward 0, both at one second per second of (scaled or unscaled) frame time, so a whole run takes the duration.
// Each step hands the eased progress of the position to the tween's apply function.
//
// Completion: the completion callback runs once each time a forward play reaches the end; a backward play never
// runs it, and neither does a play forward that starts at an end already completed. A tween made by the service
// is killed after its completion unless SetAutoKill(false) keeps it for reuse (Restart, Rewind, Goto, PlayBackwards).
// Delay: waited before the first forward play and again after each Restart or Rewind; Goto and backward plays skip
// it. Target: a tween bound to an engine object is killed silently (no apply, no completion) once the object is
// destroyed.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace eng {

namespace tween_detail {

struct TweenState {
  float duration = 0.0f;
  float delay = 0.0f;
  float delayLeft = 0.0f;
  float position = 0.0f;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool autoKill = true;
  bool playing = true;
  bool backwards = false;
  bool completed = false;
  bool killed = false;
  bool begun = false;  // `begin` ran: the start value is captured
  bool hasTarget = false;
  Ref<Object> target;
  std::function<void()> begin;  // may be empty
  std::function<void(float progress)> apply;
  std::function<void()> onComplete;  // may be empty

  // False when the tween is dead: killed, or its target destroyed (which kills it).
  bool Alive();
  void Advance(float seconds);
  // Moves to `position` (clamped to [0, duration]) and applies it.
  void MoveTo(float newPosition);
  void Apply();
};

}  // namespace tween_detail

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<tween_detail::TweenState> state) : state_(std::move(state)) {}

  // Not killed (and, when bound to a target, the target still lives).
  bool IsActive() const;
  bool IsPlaying() const;
  // The last forward play reached the end and nothing has moved the tween since.
  bool IsComplete() const;
  bool IsBackwards() const;
  // Seconds from the start, in [0, duration]; 0 for a dead handle.
  float position() const;
  float duration() const;

  // Setup; each returns the handle for chaining.
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // Steps with the unscaled frame delta, so a time scale of 0 does not stop it.
  TweenHandle& SetUnscaled(bool unscaled);
  TweenHandle& SetAutoKill(bool autoKill);
  TweenHandle& SetTarget(Ref<Object> target);
  // Replaces the completion callback.
  TweenHandle& OnComplete(std::function<void()> callback);

  // Playback. Play resumes in the current direction; PlayForward and PlayBackwards start (or turn) the tween from
  // where it is; the value changes from the next tween stage on.
  void Play();
  void Pause();
  void PlayForward();
  void PlayBackwards();
  // To the start, delay armed again, and plays forward. The start value shows at once.
  void Restart();
  // To the start, delay armed again, paused. The start value shows at once.
  void Rewind();
  // To `seconds` (clamped to [0, duration]) with the value shown at once; the delay is skipped. With andPlay it
  // plays on from there in its current direction, otherwise it pauses.
  void Goto(float seconds, bool andPlay = false);
  // Gone for good, without completion.
  void Kill();

 private:
  std::shared_ptr<tween_detail::TweenState> Live() const;
  std::weak_ptr<tween_detail::TweenState> state_;
};

}  // namespace eng
