#pragma once
// The engine's compact set of easing curves for widget tweens. Each maps a normalised time in [0, 1] to a
// progress that starts at 0 and ends at 1 (OutBack overshoots above 1 on the way).
namespace eng {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  OutBack,
};

// `t` is clamped to [0, 1]; a value outside the enum reads as Linear.
float EaseProgress(Ease ease, float t);

}  // namespace eng
