#pragma once
// The ease kinds of the game's tweening toolkit: Linear, then four kinds per family.
#include <cstdint>

namespace GameLib::Tweener {

// Every kind in order, one list for the enumeration, Easing's function table and the kinds' names: X(name) per kind.
#define GAMELIB_EASE_FAMILY(X, family) X(family##EaseOut) X(family##EaseIn) X(family##EaseInOut) X(family##EaseOutIn)
#define GAMELIB_EASE_KINDS(X)                                                                                 \
  X(Linear)                                                                                                   \
  GAMELIB_EASE_FAMILY(X, Expo) GAMELIB_EASE_FAMILY(X, Circ) GAMELIB_EASE_FAMILY(X, Quad)                      \
  GAMELIB_EASE_FAMILY(X, Sine) GAMELIB_EASE_FAMILY(X, Cubic) GAMELIB_EASE_FAMILY(X, Quart)                    \
  GAMELIB_EASE_FAMILY(X, Quint) GAMELIB_EASE_FAMILY(X, Elastic) GAMELIB_EASE_FAMILY(X, Bounce)                \
  GAMELIB_EASE_FAMILY(X, Back)

#define GAMELIB_EASE_ENUMERATOR(name) name,
enum class EaseTweenerType : std::int32_t { GAMELIB_EASE_KINDS(GAMELIB_EASE_ENUMERATOR) };
#undef GAMELIB_EASE_ENUMERATOR

#define GAMELIB_EASE_ONE(name) +1
inline constexpr int kEaseTweenerTypeCount = 0 GAMELIB_EASE_KINDS(GAMELIB_EASE_ONE);
#undef GAMELIB_EASE_ONE
static_assert(kEaseTweenerTypeCount == 41 && static_cast<int>(EaseTweenerType::BackEaseOutIn) == 40);

// Which engine callback drives a run.
enum class UpdateType : std::int32_t { Update = 0, FixUpdate = 1, LateUpdate = 2 };

}  // namespace GameLib::Tweener
