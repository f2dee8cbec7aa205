#include "data/attribute/attr_modify_calculator.h"

namespace AttributeNs {

void AttrModifyCalculator::CombineCalculate(float& valuePlus, float& ratioPlus, float& basicPlus,
                                            float& valueRatio) const {
  switch (modifierType) {
    case ModifierType::ValuePuls:
      valuePlus += modifyValue;
      break;
    case ModifierType::ValueRatio:
      valueRatio *= modifyValue;
      break;
    case ModifierType::RatioPlus:
      ratioPlus += modifyValue;
      break;
    case ModifierType::BasicPlus:
      basicPlus += modifyValue;
      break;
  }
}

float AttrModifyCalculator::FinalValue(float value, float valulePlus, float ratioPlus, float basicPlus,
                                       float valueRatio) {
  // One named float per step: the order is fixed and no step is fused or kept wider.
  const float based = value + basicPlus;
  const float factor = ratioPlus + 1.0f;
  const float scaled = based * factor;
  const float bonused = scaled + valulePlus;
  return bonused * valueRatio;
}

}  // namespace AttributeNs
