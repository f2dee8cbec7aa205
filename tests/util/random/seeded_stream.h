#pragma once
// A stream already seeded, for tests that draw from it or shadow another stream on the same seed.
#include <cstdint>

#include "util/random/deterministic_random.h"

namespace randomtest {

inline DeterministicRandomNs::DeterministicRandom SeededStream(std::int32_t seed) {
  DeterministicRandomNs::DeterministicRandom stream;
  stream.SetSeed(seed);
  return stream;
}

}  // namespace randomtest
