/*
 * Checks the seeded generator by itself: the same seed repeats the same sequence, draws stay
 * within their bounds, and drawing without a seed throws. Sequences are compared sample by sample,
 * so each comparison relies on the stream having just been seeded or reset.
 */
#include "util/random/deterministic_random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using DeterministicRandomNs::DeterministicRandom;
using DeterministicRandomNs::UnseededRandomError;

std::vector<std::int32_t> Samples(DeterministicRandom& stream, int count) {
  std::vector<std::int32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(stream.Gen());
  return out;
}

TEST(DeterministicRandom, TheSeedAloneFixesTheSequence) {
  DeterministicRandom a;
  DeterministicRandom b;
  a.SetSeed(42);
  b.SetSeed(42);
  const std::vector<std::int32_t> first = Samples(a, 100);
  EXPECT_EQ(first, Samples(b, 100));
  // Reset goes back to the start of the current seed, with the same effect as setting that seed
  // again.
  a.Reset();
  EXPECT_EQ(Samples(a, 100), first);
  a.SetSeed(42);
  EXPECT_EQ(Samples(a, 100), first);
  b.SetSeed(43);
  EXPECT_NE(Samples(b, 100), first);
  EXPECT_EQ(DeterministicRandom::FirstSample(42), first.front());

  // The extreme seeds are the ones where negating or taking an absolute value could overflow.
  // Samples lie in [0, INT32_MAX), the upper end excluded.
  for (std::int32_t seed : {0, -1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    a.SetSeed(seed);
    for (std::int32_t sample : Samples(a, 1000)) {
      ASSERT_GE(sample, 0) << seed;
      ASSERT_LT(sample, std::numeric_limits<std::int32_t>::max()) << seed;
    }
  }
}

TEST(DeterministicRandom, RangesStayWithinTheirBoundsAndCoverThem) {
  DeterministicRandom stream;
  stream.SetSeed(5);
  std::set<std::int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t value = stream.GenRange(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  // The upper bound is excluded, so [-3, 4) holds the seven values -3 to 3.
  EXPECT_EQ(seen.size(), 7u);

  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The width of this range is 2^32 - 1, which does not fit in int32_t, so the width must be
  // computed in a wider type.
  for (int i = 0; i < 2000; ++i) ASSERT_LT(stream.GenRange(kMin, kMax), kMax);
  // An empty range returns its lower bound, whereas reversed bounds throw.
  EXPECT_EQ(stream.GenRange(5, 5), 5);
  EXPECT_THROW(stream.GenRange(6, 5), std::out_of_range);

  int even = 0;
  for (int i = 0; i < 2000; ++i) even += stream.GenBool() ? 1 : 0;
  // About 1000 are expected with a standard deviation near 22, so the limits are wide and catch
  // just a clear bias.
  EXPECT_GT(even, 800);
  EXPECT_LT(even, 1200);
}

TEST(DeterministicRandom, DrawingBeforeSeedingRaisesANamedError) {
  const std::vector<std::function<void(DeterministicRandom&)>> draws{
      [](DeterministicRandom& s) { s.Gen(); }, [](DeterministicRandom& s) { s.GenRange(0, 10); },
      [](DeterministicRandom& s) { s.GenRange(3, 3); }, [](DeterministicRandom& s) { s.GenBool(); }};
  // Each draw gets a new unseeded stream. GenRange(3, 3) must throw as well, though its answer
  // needs no random number.
  for (std::size_t i = 0; i < draws.size(); ++i) {
    DeterministicRandom unseeded;
    EXPECT_THROW(draws[i](unseeded), UnseededRandomError) << i;
  }
}

}  // namespace
