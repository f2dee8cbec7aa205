/*
 * Hands out one random stream per key, created on demand and owned by a map. Streams seeded alike
 * run through identical sequences, whatever their keys.
 */
#include "util/random/deterministic_random_module.h"

namespace DeterministicRandomNs {
namespace {

eng::Routine WaitOneFrame() { co_yield nullptr; }

}  // namespace

eng::RoutinePtr DeterministicRandomModule::Load() {
  currentSeed = 0;
  return eng::MakeShared(WaitOneFrame());
}

DeterministicRandom* DeterministicRandomModule::Gen(const std::string& key) {
  auto [it, made] = randomDic.try_emplace(key);
  if (made) {
    it->second = std::make_unique<DeterministicRandom>();
    it->second->SetSeed(currentSeed);
  }
  return it->second.get();
}

void DeterministicRandomModule::SetSeed(std::int32_t seed) {
  currentSeed = seed;
  ResetRandom();
}

void DeterministicRandomModule::ResetRandom() {
  // Streams are reseeded in place rather than replaced, so pointers handed out by Gen stay valid.
  for (auto& [key, stream] : randomDic) stream->SetSeed(currentSeed);
}

void DeterministicRandomModule::ProcessRandom() {
  currentSeed = DeterministicRandom::FirstSample(currentSeed);
  ResetRandom();
}

}  // namespace DeterministicRandomNs
