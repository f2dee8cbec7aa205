/*
 * Rolls trials whose chance grows with each failure and drops back after a success. The
 * constructor looks up c in a table shared by the rollers, which the first lookup loads. Request
 * then multiplies c by the number of the trial, counted in requestTime.
 */
#include "util/random/prd_random.h"

#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/math/wrap.h"
#include "engine/core/random.h"
#include "engine/core/reset_hooks.h"
#include "engine/scene/resources.h"
#include "util/random/prd_table.h"

namespace GameLib {
namespace {

// Null until first needed; then loaded once, and a missing or bad resource leaves it empty or partial for good.
std::optional<PrdTable>& cDic() {
  static std::optional<PrdTable> table;
  return table;
}

// When the hook runs, the table is null again and the next GetC makes a new loading attempt.
[[maybe_unused]] const bool kResetRegistered = (eng::RegisterResetHook([] { cDic().reset(); }), true);

}  // namespace

PRDRandom::PRDRandom(std::int32_t p, DeterministicRandomNs::DeterministicRandom* des)
    : deterministicRandom(des), c(GetC(p)), originP_(p) {}

void PRDRandom::Load() {
  if (cDic()) return;
  cDic().emplace();  // loading is attempted once
  const eng::ResourceResult<eng::TextAsset> resource = eng::Resources::TryLoad<eng::TextAsset>("prd");
  std::optional<PrdTable> table;
  if (resource.value) table = ParsePrdTable(resource.value->text());
  if (!table) {
    eng::Log::Error("XML file not found or failed to load.");
    return;
  }
  cDic() = std::move(table);
}

float PRDRandom::GetC(std::int32_t p) {
  if (!cDic()) Load();
  if (p <= 0) return 0;
  if (p >= 100) return 1;
  const auto it = cDic()->find(p);
  if (it == cDic()->end()) throw std::out_of_range(std::to_string(p));
  return it->second;
}

bool PRDRandom::Request() {
  const std::int32_t n = eng::WrapAdd(requestTime, 1);
  requestTime = n;
  const float chance = c * static_cast<float>(n);
  // The seeded branch compares whole percentages: with c = 0.25 on the second trial, chance is 0.5
  // and draws of 0 to 49 succeed.
  const bool success = deterministicRandom
                           ? deterministicRandom->GenRange(0, 101) < eng::SaturateToInt32(chance * 100.0f)
                           : chance >= eng::Random::value();
  if (success) requestTime = 0;
  return success;
}

std::int32_t PRDRandom::GetP() const {
  // Counts the coming trial as Request will: c = 0.25 after two failures gives 25 * 3 = 75.
  return eng::SaturateToInt32((c * 100.0f) * static_cast<float>(eng::WrapAdd(requestTime, 1)));
}

void PRDRandom::AddCount() { requestTime = eng::WrapAdd(requestTime, 1); }

}  // namespace GameLib
