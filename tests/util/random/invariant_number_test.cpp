/*
 * Runs one table of texts through both the integer and the float parser, since the same text may
 * suit one and not the other. Surrounding whitespace is ignored, and the rest must be a number
 * from end to end.
 */
#include "util/random/invariant_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/case_name.h"

namespace {

// An empty optional means that the parser must refuse the text, which keeps a refusal distinct
// from a parsed 0.
struct NumberCase {
  std::string name;
  std::string text;
  std::optional<int> asInt;
  std::optional<float> asFloat;
};

class InvariantNumber : public ::testing::TestWithParam<NumberCase> {};

// Floats are compared exactly, which works because the expected values, such as 0.25 and 2^31, are
// exact in binary. The text 2147483647 has no exact float and rounds to 2147483648.
TEST_P(InvariantNumber, ReadsTheTrimmedTextWithoutTheLocale) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(GameLib::ParseInvariantInt32(c.text), c.asInt);
  EXPECT_EQ(GameLib::ParseInvariantFloat(c.text), c.asFloat);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvariantNumber,
    ::testing::Values(NumberCase{"plain", "25", 25, 25.0f},
                      NumberCase{"whitespace_around", " \t\n25\r\n ", 25, 25.0f},
                      NumberCase{"leading_plus", "+7", 7, 7.0f},
                      NumberCase{"negative", "-3", -3, -3.0f},
                      NumberCase{"decimal_point", "0.25", std::nullopt, 0.25f},
                      NumberCase{"decimal_comma", "0,25", std::nullopt, std::nullopt},
                      NumberCase{"exponent", "2.5e-1", std::nullopt, 0.25f},
                      NumberCase{"two_signs", "+-3", std::nullopt, std::nullopt},
                      NumberCase{"lone_plus", "+", std::nullopt, std::nullopt},
                      NumberCase{"empty", "", std::nullopt, std::nullopt},
                      NumberCase{"blank", "   ", std::nullopt, std::nullopt},
                      NumberCase{"trailing_text", "12abc", std::nullopt, std::nullopt},
                      NumberCase{"space_inside", "1 2", std::nullopt, std::nullopt},
                      NumberCase{"beyond_int32", "2147483648", std::nullopt, 2147483648.0f},
                      NumberCase{"int32_max", "2147483647", 2147483647, 2147483648.0f}),
    testsupport::CaseName{});

}  // namespace
