#pragma once
// Robert Penner's easing equations in 32-bit floats, (t, b, c, d): elapsed time, start value, change, duration.
#include "util/tweener/ease_tweener_type.h"

namespace GameLib::Tweener {

using TweenDelegate = float (*)(float t, float b, float c, float d);

struct Easing {
  // The function of the kind; 0 and anything outside 1..40 give Linear.
  static TweenDelegate GetDelegate(EaseTweenerType easeTweenerType);

  static float Linear(float t, float b, float c, float d);

  static float ExpoEaseOut(float t, float b, float c, float d);
  static float ExpoEaseIn(float t, float b, float c, float d);
  static float ExpoEaseInOut(float t, float b, float c, float d);
  static float ExpoEaseOutIn(float t, float b, float c, float d);

  static float CircEaseOut(float t, float b, float c, float d);
  static float CircEaseIn(float t, float b, float c, float d);
  static float CircEaseInOut(float t, float b, float c, float d);
  static float CircEaseOutIn(float t, float b, float c, float d);

  static float QuadEaseOut(float t, float b, float c, float d);
  static float QuadEaseIn(float t, float b, float c, float d);
  static float QuadEaseInOut(float t, float b, float c, float d);
  static float QuadEaseOutIn(float t, float b, float c, float d);

  // InOut is sine-out then sine-in, the same curve as OutIn.
  static float SineEaseOut(float t, float b, float c, float d);
  static float SineEaseIn(float t, float b, float c, float d);
  static float SineEaseInOut(float t, float b, float c, float d);
  static float SineEaseOutIn(float t, float b, float c, float d);

  static float CubicEaseOut(float t, float b, float c, float d);
  static float CubicEaseIn(float t, float b, float c, float d);
  static float CubicEaseInOut(float t, float b, float c, float d);
  static float CubicEaseOutIn(float t, float b, float c, float d);

  static float QuartEaseOut(float t, float b, float c, float d);
  static float QuartEaseIn(float t, float b, float c, float d);
  static float QuartEaseInOut(float t, float b, float c, float d);
  static float QuartEaseOutIn(float t, float b, float c, float d);

  static float QuintEaseOut(float t, float b, float c, float d);
  static float QuintEaseIn(float t, float b, float c, float d);
  static float QuintEaseInOut(float t, float b, float c, float d);
  static float QuintEaseOutIn(float t, float b, float c, float d);

  // Period 0.3·d (0.45·d in InOut), amplitude c; no special case at t = 0, so In starts at b − c/2048.
  static float ElasticEaseOut(float t, float b, float c, float d);
  static float ElasticEaseIn(float t, float b, float c, float d);
  static float ElasticEaseInOut(float t, float b, float c, float d);
  static float ElasticEaseOutIn(float t, float b, float c, float d);

  static float BounceEaseOut(float t, float b, float c, float d);
  static float BounceEaseIn(float t, float b, float c, float d);
  static float BounceEaseInOut(float t, float b, float c, float d);
  static float BounceEaseOutIn(float t, float b, float c, float d);

  // Overshoot 1.70158 (times 1.525 in InOut).
  static float BackEaseOut(float t, float b, float c, float d);
  static float BackEaseIn(float t, float b, float c, float d);
  static float BackEaseInOut(float t, float b, float c, float d);
  static float BackEaseOutIn(float t, float b, float c, float d);
};

}  // namespace GameLib::Tweener
