#pragma once
// A pseudo-random-distribution roller: the k-th trial after a success succeeds with a chance of about k times the
// constant C of its nominal percentage, so successes come more evenly than independent draws would bring them.
// The constants come from the "prd" text resource, read once per process.
#include <cstdint>
#include <string>

#include "util/random/deterministic_random.h"

namespace GameLib {

class PRDRandom {
 public:
  // `des` may be null: trials then draw from the engine's random source. Fails (std::out_of_range with p in decimal)
  // when 0 < p < 100 and the table has no row for p.
  PRDRandom(std::int32_t p, DeterministicRandomNs::DeterministicRandom* des);

  // One trial.
  bool Request();
  void Reset() { requestTime = 0; }
  // The chance of the next trial in percent, truncated toward zero.
  std::int32_t GetP() const;
  void AddCount();
  void SetCount(std::int32_t count) { requestTime = count; }
  std::int32_t GetCount() const { return requestTime; }

  std::int32_t originP() const { return originP_; }
  float C() const { return c; }

 private:
  static void Load();
  static float GetC(std::int32_t p);

  DeterministicRandomNs::DeterministicRandom* deterministicRandom;
  std::int32_t requestTime = 0;
  float c;
  std::int32_t originP_;
};

// A roller's identity in saved data.
class SerializablePRDRandom {
 public:
  void Init(std::string newId) { id = std::move(newId); }
  std::string id;
};

}  // namespace GameLib
