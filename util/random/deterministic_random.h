#pragma once
// A seeded, reproducible random stream: seeding with a value starts a fixed sequence that depends on that value
// alone, on every platform (the minimal standard linear congruential generator, whose samples are drawn into
// ranges by integer arithmetic of our own rather than by a standard library's distribution).
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>

namespace DeterministicRandomNs {

// Raised when a stream is drawn from before its first SetSeed.
class UnseededRandomError : public std::logic_error {
 public:
  UnseededRandomError() : std::logic_error("DeterministicRandom used before SetSeed") {}
};

class DeterministicRandom {
 public:
  void SetSeed(std::int32_t seed);
  // Starts the stream again from the beginning of its seed's sequence.
  void Reset();

  // The next sample, in [0, 2^31 - 1).
  std::int32_t Gen();
  // Uniform over [min, max); min when the bounds are equal; std::out_of_range when min > max.
  std::int32_t GenRange(std::int32_t min, std::int32_t max);
  // True when the next sample is even.
  bool GenBool();

  std::int32_t Seed() const { return m_Seed; }

  // The first sample of a fresh stream seeded with `seed`.
  static std::int32_t FirstSample(std::int32_t seed);

 private:
  std::minstd_rand& Generator();

  std::optional<std::minstd_rand> m_Random;
  std::int32_t m_Seed = 0;
};

}  // namespace DeterministicRandomNs
