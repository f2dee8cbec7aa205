/*
 * Checks that the module hands out one stream per key and that its seed governs them all. The
 * tests draw from the module's streams and compare with a fresh stream on the expected seed, so
 * they also show where in the sequence a stream stands. Drawing moves a stream on, so the order of
 * the sampling calls matters.
 */
#include "util/random/deterministic_random_module.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/headless_fixture.h"
#include "util/random/seeded_stream.h"

namespace {

using DeterministicRandomNs::DeterministicRandom;
using DeterministicRandomNs::DeterministicRandomModule;

std::vector<std::int32_t> Samples(DeterministicRandom* stream, int count) {
  std::vector<std::int32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(stream->Gen());
  return out;
}

// Gives the reference sequence from its very start, untouched by the module.
std::vector<std::int32_t> SequenceOf(std::int32_t seed, int count) {
  DeterministicRandom stream = randomtest::SeededStream(seed);
  return Samples(&stream, count);
}

class DeterministicRandomModuleTest : public testsupport::HeadlessTest {
 protected:
  // Asked for after SetUp has run the reset hooks, which drop any earlier instance.
  DeterministicRandomModule& module() { return *DeterministicRandomModule::Instance(); }
};

TEST_F(DeterministicRandomModuleTest, StreamsOfAllKeysShareTheCurrentSeed) {
  DeterministicRandom* loot = module().Gen("loot");
  DeterministicRandom* weather = module().Gen("weather");
  EXPECT_EQ(module().Gen("loot"), loot);
  EXPECT_EQ(Samples(loot, 20), Samples(weather, 20));
  // This stream is created after the others have drawn 20 samples, yet starts at the beginning of
  // seed 0.
  EXPECT_EQ(Samples(module().Gen("late"), 20), SequenceOf(0, 20));

  // Reseeding also restarts streams already handed out, so the old pointers stay usable.
  module().SetSeed(99);
  EXPECT_EQ(module().GetSeed(), 99);
  EXPECT_EQ(Samples(loot, 20), SequenceOf(99, 20));
  EXPECT_EQ(Samples(weather, 20), SequenceOf(99, 20));

  module().ResetRandom();
  EXPECT_EQ(Samples(loot, 5), SequenceOf(99, 5));
}

TEST_F(DeterministicRandomModuleTest, ProcessRandomMovesEveryStreamAlongOneChain) {
  DeterministicRandom* a = module().Gen("a");
  DeterministicRandom* b = module().Gen("b");
  // Puts a three draws ahead of b: the next seed must come from the current seed alone, not from
  // how far a stream has moved.
  Samples(a, 3);
  module().ProcessRandom();
  const std::int32_t next = DeterministicRandom::FirstSample(0);
  EXPECT_EQ(module().GetSeed(), next);
  EXPECT_EQ(Samples(a, 10), SequenceOf(next, 10));
  EXPECT_EQ(Samples(b, 10), SequenceOf(next, 10));
  module().ProcessRandom();
  EXPECT_EQ(module().GetSeed(), DeterministicRandom::FirstSample(next));
}

// The module's own loading work, opened for the test.
class OpenModule : public DeterministicRandomModule {
 public:
  using DeterministicRandomModule::Load;
};

TEST(DeterministicRandomModuleLoad, SetsTheSeedToZeroThenWaitsOneFrame) {
  OpenModule opened;
  // A non-zero seed, so that the 0 below can come from Load alone.
  opened.SetSeed(5);
  eng::RoutinePtr load = opened.Load();
  // The seed is already 0 before the routine's first step.
  EXPECT_EQ(opened.GetSeed(), 0);
  ASSERT_TRUE(load->MoveNext());
  EXPECT_TRUE(load->Current().IsNone());
  EXPECT_FALSE(load->MoveNext());
}

}  // namespace
