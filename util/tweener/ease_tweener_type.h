#pragma once
// The ease kinds of the game's tweening toolkit: Linear, then four kinds per family.
#include <cstdint>

namespace GameLib::Tweener {

enum class EaseTweenerType : std::int32_t {
  Linear = 0,
  ExpoEaseOut, ExpoEaseIn, ExpoEaseInOut, ExpoEaseOutIn,
  CircEaseOut, CircEaseIn, CircEaseInOut, CircEaseOutIn,
  QuadEaseOut, QuadEaseIn, QuadEaseInOut, QuadEaseOutIn,
  SineEaseOut, SineEaseIn, SineEaseInOut, SineEaseOutIn,
  CubicEaseOut, CubicEaseIn, CubicEaseInOut, CubicEaseOutIn,
  QuartEaseOut, QuartEaseIn, QuartEaseInOut, QuartEaseOutIn,
  QuintEaseOut, QuintEaseIn, QuintEaseInOut, QuintEaseOutIn,
  ElasticEaseOut, ElasticEaseIn, ElasticEaseInOut, ElasticEaseOutIn,
  BounceEaseOut, BounceEaseIn, BounceEaseInOut, BounceEaseOutIn,
  BackEaseOut, BackEaseIn, BackEaseInOut, BackEaseOutIn,
};

inline constexpr int kEaseTweenerTypeCount = 41;

// Which engine callback drives a run.
enum class UpdateType : std::int32_t { Update = 0, FixUpdate = 1, LateUpdate = 2 };

}  // namespace GameLib::Tweener
