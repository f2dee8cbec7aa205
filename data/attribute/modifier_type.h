#pragma once
// How one attribute modifier folds into the accumulators.
#include <cstdint>

namespace AttributeNs {

enum class ModifierType : std::int32_t {
  ValuePuls = 0,   // adds to the flat bonus applied after the ratio
  ValueRatio = 1,  // multiplies the final factor
  RatioPlus = 2,   // adds to the ratio bonus
  BasicPlus = 3,   // adds to the base before the ratio
};

}  // namespace AttributeNs
