/*
 * Checks the arithmetic behind attribute modifiers in its two halves: folding one modifier into
 * four running accumulators, and turning a base value plus those accumulators into the final
 * value. Comparisons are exact, so a change in the order of operations or in float width shows up.
 */
#include "data/attribute/attr_modify_calculator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using AttributeNs::AttrModifyCalculator;
using AttributeNs::ModifierType;

// The four start values differ, so a result that lands in the wrong accumulator is noticed.
struct Accumulators {
  float valuePlus = 1;
  float ratioPlus = 2;
  float basicPlus = 3;
  float valueRatio = 4;
  friend bool operator==(const Accumulators&, const Accumulators&) = default;
};

TEST(AttrModifyCalculator, EachKindFoldsIntoItsOwnAccumulator) {
  struct Case {
    int kind;
    Accumulators expected;
  };
  const std::vector<Case> cases = {
      {0, {1.5f, 2, 3, 4}},   // ValuePuls adds
      {1, {1, 2, 3, 2}},      // ValueRatio multiplies
      {2, {1, 2.5f, 3, 4}},   // RatioPlus adds
      {3, {1, 2, 3.5f, 4}},   // BasicPlus adds
      {7, {1, 2, 3, 4}},      // no such kind: nothing
      {-1, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The cast lets kinds without an enumerator through, such as 7 and -1, which must leave all
    // four accumulators alone.
    const AttrModifyCalculator calculator(static_cast<ModifierType>(c.kind), 0.5f);
    Accumulators a;
    calculator.CombineCalculate(a.valuePlus, a.ratioPlus, a.basicPlus, a.valueRatio);
    EXPECT_EQ(a, c.expected);
  }
}

TEST(AttrModifyCalculator, FinalValueAppliesBaseThenRatioThenBonusThenFactor) {
  struct Case {
    const char* name;
    float value, valulePlus, ratioPlus, basicPlus, valueRatio;
    float expected;
  };
  // The worked example is ((10 + 2) * (0.5 + 1) + 5) * 2 = 46. 16777216 is 2^24, where adding 1 in
  // float rounds back to the same value.
  const std::vector<Case> cases = {
      {"worked example", 10, 5, 0.5f, 2, 2, 46},
      {"neutral accumulators", 0.1f, 0, 0, 0, 1, 0.1f},
      {"neutral, negative", -3.75f, 0, 0, 0, 1, -3.75f},
      {"base bonus is scaled by the ratio", 10, 0, 1, 5, 1, 30},
      {"flat bonus is not scaled by the ratio", 10, 5, 1, 0, 1, 25},
      {"the factor scales everything", 10, 5, 0, 0, 2, 30},
      {"zero factor", 123, 4, 5, 6, 0, 0},
      // Single precision at every step: in wider arithmetic these would come out 16777218 and 3.0000002.
      {"each sum rounds to float", 16777216, 1, 0, 1, 1, 16777216},
      {"ratio + 1 rounds to float", 3, 0, 5.9604645e-08f, 0, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AttrModifyCalculator::FinalValue(c.value, c.valulePlus, c.ratioPlus, c.basicPlus, c.valueRatio),
              c.expected);
  }
}

}  // namespace
