#pragma once
// A source of modifiers on attributes keyed by T.
#include "data/attribute/attr_modify_calculator.h"

namespace AttributeNs {

template <class T>
class AttrModifier {
 public:
  virtual ~AttrModifier() = default;
  // This modifier's effect on the attribute kind `modifyType`.
  virtual AttrModifyCalculator GetCalculator(T modifyType) = 0;
};

}  // namespace AttributeNs
