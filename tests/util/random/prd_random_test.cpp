#include "util/random/prd_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "util/random/deterministic_random.h"
#include "util/random/seeded_stream.h"
#include "util/random/prd_resource_fixture.h"

namespace {

using randomtest::SeededStream;
using DeterministicRandomNs::DeterministicRandom;
using GameLib::PRDRandom;

// Making a roller of percentage p fails with exactly this message.
bool ThrowsMessage(std::int32_t p, const std::string& message) {
  try {
    PRDRandom roller(p, nullptr);
  } catch (const std::out_of_range& e) {
    return e.what() == message;
  }
  return false;
}

class PrdRandomTest : public randomtest::PrdResourceTest {};

TEST_F(PrdRandomTest, FullChanceAlwaysSucceedsAndZeroNeverDoesWithAStream) {
  WritePrd(Table(""));
  DeterministicRandom stream = SeededStream(7);
  PRDRandom sure(100, &stream);
  PRDRandom never(0, &stream);
  EXPECT_EQ(sure.C(), 1.0f);
  EXPECT_EQ(never.C(), 0.0f);
  for (int trial = 1; trial <= 50; ++trial) {
    EXPECT_EQ(sure.GetP(), 100);
    EXPECT_TRUE(sure.Request());
    EXPECT_FALSE(never.Request());
    EXPECT_EQ(never.GetCount(), trial);
  }
  EXPECT_EQ(PRDRandom(250, nullptr).C(), 1.0f);
  EXPECT_EQ(PRDRandom(-4, nullptr).C(), 0.0f);
}

// With C = 0.3 the k-th trial after a success succeeds when the stream's draw in [0, 101) is below 30 k: a second
// stream on the same seed shows each draw the roller makes.
TEST_F(PrdRandomTest, EachFailureRaisesTheThresholdByC) {
  WritePrd(Table(Row("50", "0.3")));
  DeterministicRandom rolled = SeededStream(12345);
  DeterministicRandom shadow = SeededStream(12345);
  PRDRandom roller(50, &rolled);
  const std::vector<int> thresholds{30, 60, 90, 120};
  std::vector<int> failuresBeforeSuccess;
  for (int trial = 0; trial < 400; ++trial) {
    const int k = roller.GetCount() + 1;
    ASSERT_LE(k, 4) << "the fourth trial always succeeds";
    EXPECT_EQ(roller.GetP(), thresholds[static_cast<std::size_t>(k - 1)]);
    const bool expected = shadow.GenRange(0, 101) < thresholds[static_cast<std::size_t>(k - 1)];
    ASSERT_EQ(roller.Request(), expected) << "trial " << trial;
    EXPECT_EQ(roller.GetCount(), expected ? 0 : k);
    if (expected) failuresBeforeSuccess.push_back(k - 1);
  }
  // Every run length occurred, the longest being three failures.
  for (int length = 0; length <= 3; ++length) {
    EXPECT_NE(std::count(failuresBeforeSuccess.begin(), failuresBeforeSuccess.end(), length), 0) << length;
  }
}

TEST_F(PrdRandomTest, CountersAdjustAndWrapAsUnsigned) {
  WritePrd(Table(Row("50", "0.3")));
  PRDRandom roller(50, nullptr);
  roller.SetCount(2);
  EXPECT_EQ(roller.GetP(), 90);  // (int)(30 * 3)
  roller.AddCount();
  EXPECT_EQ(roller.GetCount(), 3);
  roller.Reset();
  EXPECT_EQ(roller.GetCount(), 0);
  EXPECT_EQ(roller.originP(), 50);

  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  roller.SetCount(kMax);
  EXPECT_EQ(roller.GetP(), std::numeric_limits<std::int32_t>::min());  // the next trial's number wrapped
  roller.AddCount();
  EXPECT_EQ(roller.GetCount(), std::numeric_limits<std::int32_t>::min());
  roller.SetCount(kMax - 1);
  EXPECT_EQ(roller.GetP(), kMax);  // saturates instead of overflowing the conversion
}

TEST_F(PrdRandomTest, MissingTableLogsOnceAndRefusesMiddlePercentages) {
  EXPECT_TRUE(ThrowsMessage(50, "50"));
  EXPECT_EQ(Errors(), (std::vector<std::string>{"XML file not found or failed to load."}));
  // Loading is attempted once: writing the file now changes nothing, and the ends still work.
  WritePrd(Table(Row("50", "0.3")));
  EXPECT_TRUE(ThrowsMessage(50, "50"));
  EXPECT_EQ(PRDRandom(100, nullptr).C(), 1.0f);
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PrdRandomTest, MalformedTableIsTheMissingFileAndStaysEmpty) {
  WritePrd("<root><item><p>50</p><c>0.3</c></item>");
  EXPECT_TRUE(ThrowsMessage(50, "50"));
  EXPECT_EQ(Errors(), (std::vector<std::string>{"XML file not found or failed to load."}));
}

TEST_F(PrdRandomTest, APercentageAbsentFromTheTableFailsWithItsNumber) {
  WritePrd(Table(Row("25", "0.08474409")));
  EXPECT_TRUE(ThrowsMessage(50, "50"));
  EXPECT_FLOAT_EQ(PRDRandom(25, nullptr).C(), 0.08474409f);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
