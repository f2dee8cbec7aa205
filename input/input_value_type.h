#pragma once
// What an input binding receives from its action.
#include <cstdint>

namespace InputNs {

enum class InputValueType : std::int32_t {
  Button = 0,   // no value: triggered and canceled only
  Vector1 = 1,  // one float
  Vector2 = 2,  // a 2D vector
};

}  // namespace InputNs
