/*
 * Feeds JSON number texts through the level and screen table parsers and checks which 32-bit
 * integer each becomes. One list of cases serves level, sub_level and id, so the three fields are
 * held to a single conversion rule.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/config/level_configs.h"
#include "data/config/ui_configs.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The number stays text so that its exact spelling, such as -0, 1E3 or a value beyond 64 bits,
// reaches the parser.
struct NumberCase {
  const char* json;
  std::int32_t expected;
};

// Truncation toward zero, then saturation at the 32-bit limits.
const std::vector<NumberCase> kCases = {
    {"0", 0},
    {"-0", 0},
    {"7", 7},
    {"2.9", 2},
    {"-2.9", -2},
    {"-0.5", 0},
    {"0.9999999", 0},
    {"1e-400", 0},
    {"1E3", 1000},
    {"2147483647", kMax},
    {"2147483647.9", kMax},
    {"2147483648", kMax},
    {"4294967296", kMax},
    {"4294967297", kMax},
    {"-2147483648", kMin},
    {"-2147483648.9", kMin},
    {"-2147483649", kMin},
    {"-4294967296", kMin},
    {"9223372036854775807", kMax},
    {"18446744073709551615", kMax},
    {"18446744073709551616", kMax},
    {"-9223372036854775808", kMin},
    {"-9223372036854775809", kMin},
    {"1e300", kMax},
    {"-1.7976931348623157e308", kMin},
};

TEST(ConfigNumberConversion, EveryNumberFieldTruncatesThenSaturates) {
  for (const NumberCase& c : kCases) {
    SCOPED_TRACE(c.json);
    const std::string n = c.json;
    // The rows hold the pairs (n, 0) and (1, n). They could be equal only if n were 1 and 0 at
    // once, so no case trips the duplicate check and hides the conversion.
    const std::string rows = R"([{"level": )" + n + R"(, "sub_level": 0, "path": "a"},)" +
                             R"( {"level": 1, "sub_level": )" + n + R"(, "path": "b"}])";
    const cfg::LevelConfigs levels = cfg::ParseLevelConfigs(rows);
    EXPECT_EQ(levels.DataList()[0].Level, c.expected);
    EXPECT_EQ(levels.DataList()[1].SubLevel, c.expected);

    const cfg::UIConfigs screens = cfg::ParseUIConfigs(R"([{"id": )" + n + R"(, "path": "a"}])");
    EXPECT_EQ(static_cast<std::int32_t>(screens.DataList()[0].Id), c.expected);
  }
}

}  // namespace
