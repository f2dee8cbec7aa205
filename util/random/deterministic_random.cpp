#include "util/random/deterministic_random.h"

#include <string>

namespace DeterministicRandomNs {
namespace {

// minstd_rand's samples lie in [1, 2^31 - 2], so one less is in [0, kSpan).
constexpr std::int64_t kSpan = 2147483646;

std::minstd_rand Seeded(std::int32_t seed) { return std::minstd_rand(static_cast<std::uint32_t>(seed)); }

}  // namespace

void DeterministicRandom::SetSeed(std::int32_t seed) {
  m_Seed = seed;
  m_Random = Seeded(seed);
}

void DeterministicRandom::Reset() { m_Random = Seeded(m_Seed); }

std::minstd_rand& DeterministicRandom::Generator() {
  if (!m_Random) throw UnseededRandomError();
  return *m_Random;
}

std::int32_t DeterministicRandom::Gen() { return static_cast<std::int32_t>(Generator()()); }

std::int32_t DeterministicRandom::GenRange(std::int32_t min, std::int32_t max) {
  if (min > max) {
    throw std::out_of_range("'" + std::to_string(min) + "' cannot be greater than max (Parameter 'min')");
  }
  std::minstd_rand& generator = Generator();
  if (min == max) return min;
  // Scales the sample onto the range: the product stays below 2^31 * 2^32, and the result below max.
  const std::int64_t range = static_cast<std::int64_t>(max) - min;
  const std::int64_t offset = static_cast<std::int64_t>(generator() - 1) * range / kSpan;
  return static_cast<std::int32_t>(min + offset);
}

bool DeterministicRandom::GenBool() { return Gen() % 2 == 0; }

std::int32_t DeterministicRandom::FirstSample(std::int32_t seed) {
  return static_cast<std::int32_t>(Seeded(seed)());
}

}  // namespace DeterministicRandomNs
