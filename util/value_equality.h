#pragma once
// Element equality for the game's lists and value pairs.
#include <concepts>

namespace GameLib {

// Engine vectors, colours and rotations compare exactly here: their operator== is a tolerance test meant for
// gameplay, while list membership and pair equality need exact values. Everything else uses its operator==.
template <class V>
bool ValueEquals(const V& a, const V& b) {
  if constexpr (requires { { a.ExactlyEquals(b) } -> std::convertible_to<bool>; }) {
    return a.ExactlyEquals(b);
  } else {
    return a == b;
  }
}

}  // namespace GameLib
