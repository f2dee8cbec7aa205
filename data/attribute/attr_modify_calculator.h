#pragma once
// One attribute modifier's arithmetic, in single precision.
#include "data/attribute/modifier_type.h"

namespace AttributeNs {

struct AttrModifyCalculator {
  ModifierType modifierType = ModifierType::ValuePuls;
  float modifyValue = 0;

  AttrModifyCalculator() = default;
  AttrModifyCalculator(ModifierType modifierType, float modifyValue)
      : modifierType(modifierType), modifyValue(modifyValue) {}

  // Adds modifyValue to the accumulator of its kind (multiplies, for ValueRatio); a kind that is none of the four
  // changes nothing.
  void CombineCalculate(float& valuePlus, float& ratioPlus, float& basicPlus, float& valueRatio) const;

  // ((value + basicPlus) * (ratioPlus + 1) + valulePlus) * valueRatio, each operation rounded to float in this order.
  static float FinalValue(float value, float valulePlus, float ratioPlus, float basicPlus, float valueRatio);
};

}  // namespace AttributeNs
