#pragma once
// Seeded random streams kept per key, all sharing one current seed. Not among the modules loaded at start-up: kept
// ready for game rules.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/module/module.h"
#include "util/random/deterministic_random.h"

namespace DeterministicRandomNs {

class DeterministicRandomModule : public GameLib::Module<DeterministicRandomModule> {
 public:
  // The key's stream, made on first request and seeded with the current seed. It lives as long as the module.
  DeterministicRandom* Gen(const std::string& key);
  // Sets the shared seed and restarts every stream on it.
  void SetSeed(std::int32_t seed);
  std::int32_t GetSeed() const { return currentSeed; }
  // Seeds every stream again with the current seed, so all of them start the same sequence from its beginning.
  void ResetRandom();
  // Moves the shared seed to the next one of a fixed chain (the first sample of a stream on the current seed),
  // then restarts every stream on it.
  void ProcessRandom();

 protected:
  // Sets the seed to 0, then waits one frame.
  eng::RoutinePtr Load() override;

 private:
  std::map<std::string, std::unique_ptr<DeterministicRandom>> randomDic;
  std::int32_t currentSeed = 0;
};

}  // namespace DeterministicRandomNs
