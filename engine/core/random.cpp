#include "engine/core/random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace eng {
namespace {

constexpr uint32_t kTestSeed = 5489u;  // std::mt19937's own default seed

uint32_t StartupSeed() {
  try {
    return std::random_device{}();
  } catch (const std::exception&) {
    // No entropy source on this platform: the clock is good enough for gameplay randomness.
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

std::mt19937& Engine() {
  static std::mt19937 engine(StartupSeed());
  return engine;
}

// Uniform in [0, count) by rejection, so no value is favoured; count must be non-zero.
uint32_t Below(uint32_t count) {
  // The largest multiple of count that fits in 2^32, less one: raw values above it are redrawn.
  const uint32_t limit = static_cast<uint32_t>((uint64_t{1} << 32) - (uint64_t{1} << 32) % count - 1);
  uint32_t raw = Engine()();
  while (raw > limit) raw = Engine()();
  return raw % count;
}

}  // namespace

int Random::Range(int min, int max) {
  if (min == max) return min;
  // The span is at most 2^32 - 1, which fits in uint32_t; the arithmetic stays in 64 bits.
  if (min < max) {
    return static_cast<int>(min + static_cast<int64_t>(Below(static_cast<uint32_t>(int64_t{max} - min))));
  }
  return static_cast<int>(min - static_cast<int64_t>(Below(static_cast<uint32_t>(int64_t{min} - max))));
}

float Random::Range(float min, float max) { return Interpolate(min, max, value()); }

float Random::value() { return UnitFrom24Bits(Engine()() >> 8); }

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

void Random::ResetForTests() { InitState(kTestSeed); }

float Random::UnitFrom24Bits(uint32_t bits) {
  return static_cast<float>(bits & 0xFFFFFFu) / 16777215.0f;
}

float Random::Interpolate(float min, float max, float t) {
  if (t >= 1.0f) return max;
  // In double so that spans wider than FLT_MAX (from -FLT_MAX to FLT_MAX) do not overflow.
  const auto result = static_cast<float>(min + (static_cast<double>(max) - min) * t);
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

}  // namespace eng
