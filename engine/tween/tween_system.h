#pragma once
// The tween service of one Engine, made on first use: it owns every live tween and steps each once per frame in
// the tween stage, with the scaled frame delta or, for unscaled tweens, the real one. A tween made or played
// before the stage runs is stepped in that frame's stage; one made or played by a callback during the stage waits
// for the next frame. Tweens start playing when made (Pause or Rewind holds one); see tween.h for the rules of
// playback, completion, delay and targets.
//
//   TweenSystem::Current().FromTo(0.0f, 1.0f, 0.3f, [&](float a) { group.alpha = a; })
//       .SetEase(Ease::OutQuad).SetDelay(0.1f).SetUnscaled(true).SetTarget(&group).OnComplete([] { ... });
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/tween/tween.h"

namespace eng {

class Engine;
class ServiceList;

// Linear blend without clamping (eases such as OutBack overshoot), one per value type a tween can drive.
float TweenLerp(float from, float to, float progress);
Vector2 TweenLerp(const Vector2& from, const Vector2& to, float progress);
Vector3 TweenLerp(const Vector3& from, const Vector3& to, float progress);
Color TweenLerp(const Color& from, const Color& to, float progress);

template <class T>
concept TweenableValue = requires(const T& value, float progress) {
  { TweenLerp(value, value, progress) } -> std::same_as<T>;
};

class TweenSystem {
 public:
  static TweenSystem& Current();
  // Null when the current engine has none yet (or there is no engine).
  static TweenSystem* Existing();

  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // From `from` to `to` over `duration` seconds; the setter receives every stepped value.
  template <TweenableValue T>
  TweenHandle FromTo(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> setter) {
    return Add(duration, nullptr,
               [from, to, setter = std::move(setter)](float progress) { setter(TweenLerp(from, to, progress)); });
  }

  // From the getter's value when the tween begins (its first step after the delay, or a Goto/Rewind) to `to`.
  template <TweenableValue T>
  TweenHandle To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                 T to, float duration) {
    auto from = std::make_shared<T>();
    return Add(
        duration, [from, getter = std::move(getter)] { *from = getter(); },
        [from, to, setter = std::move(setter)](float progress) { setter(TweenLerp(*from, to, progress)); });
  }

  // The general form: `apply` receives the eased progress (0 at the start, 1 at the end); `begin`, when set, runs
  // once before the first apply.
  TweenHandle Add(float duration, std::function<void()> begin, std::function<void(float progress)> apply);

  // Kills every tween bound to `target`; returns how many.
  std::size_t KillTweensOf(const Object& target);
  void KillAll();
  // Tweens not yet killed (a tween whose target is destroyed counts until its next step).
  std::size_t activeCount() const;

 private:
  friend class ServiceList;
  explicit TweenSystem(Engine& engine);
  void Step();

  std::vector<std::shared_ptr<tween_detail::TweenState>> tweens_;    // creation order
  std::vector<std::shared_ptr<tween_detail::TweenState>> stepping_;  // this stage's snapshot, kept for its buffer
};

}  // namespace eng
