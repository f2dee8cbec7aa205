/*
 * Owns the tweens and steps them from a hook in the engine's tween stage. Step works on a snapshot
 * of the playing tweens, since setters and callbacks may add or kill tweens meanwhile. Kills only
 * set a flag; the list itself shrinks in one place, at the end of Step. Handles hold weak
 * references, so an erased tween simply reads as inactive to them.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace eng {

float TweenLerp(float from, float to, float progress) { return Mathf::LerpUnclamped(from, to, progress); }
Vector2 TweenLerp(const Vector2& from, const Vector2& to, float progress) {
  return Vector2::LerpUnclamped(from, to, progress);
}
Vector3 TweenLerp(const Vector3& from, const Vector3& to, float progress) {
  return Vector3::LerpUnclamped(from, to, progress);
}
Color TweenLerp(const Color& from, const Color& to, float progress) { return from + (to - from) * progress; }

TweenSystem& TweenSystem::Current() { return Engine::Current().Service<TweenSystem>(); }

TweenSystem* TweenSystem::Existing() {
  return Engine::HasCurrent() ? Engine::Current().FindService<TweenSystem>() : nullptr;
}

TweenSystem::TweenSystem(Engine& engine) {
  // The hook captures `this`, so the service must stay at the same address for as long as the
  // engine can run the stage.
  engine.AddStageHook(Stage::Tweens, [this] { Step(); });
}

TweenHandle TweenSystem::Add(float duration, std::function<void()> begin, std::function<void(float)> apply) {
  auto state = std::make_shared<tween_detail::TweenState>();
  // A negative duration would give MoveTo's clamp an upper bound below its lower one, which
  // std::clamp does not allow. At 0 the tween finishes on its first step after the delay.
  state->duration = std::max(0.0f, duration);
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  tweens_.push_back(state);
  return TweenHandle(state);
}

void TweenSystem::Step() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // Only tweens playing as the stage starts: one made or played by a callback during it waits for the next frame.
  stepping_.clear();
  // Iterating `tweens_` directly while stepping would break, as an Add from a callback can
  // reallocate it.
  for (const auto& tween : tweens_) {
    if (tween->playing && !tween->killed) stepping_.push_back(tween);
  }
  for (const auto& tween : stepping_) {
    // One tween's throwing setter or callback costs only its own step.
    World::Guarded([&] { tween->Advance(tween->unscaled ? unscaled : scaled); });
  }
  // Released before the erase, so dropped tweens do not linger through the snapshot's references.
  stepping_.clear();
  // Asks Alive rather than reading `killed`, so paused tweens whose target was destroyed are found
  // here too.
  std::erase_if(tweens_, [](const std::shared_ptr<tween_detail::TweenState>& tween) { return !tween->Alive(); });
}

std::size_t TweenSystem::KillTweensOf(const Object& target) {
  std::size_t killed = 0;
  for (const auto& tween : tweens_) {
    // Alive comes first so that tweens already dead are not counted. Unbound tweens hold a null
    // target and never match.
    if (tween->Alive() && tween->target.get() == &target) {
      tween->killed = true;
      ++killed;
    }
  }
  return killed;
}

void TweenSystem::KillAll() {
  // Marks without erasing, which keeps the list intact if a callback calls this during a step.
  for (const auto& tween : tweens_) tween->killed = true;
}

std::size_t TweenSystem::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->killed; }));
}

}  // namespace eng
