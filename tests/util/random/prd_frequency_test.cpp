// The roller's long-run rate of success, measured over many trials with a fixed seed, against the closed form: with
// a per-trial chance q_k on the k-th trial after a success, the rate is 1 / E[N], where the expected number of
// trials to a success is E[N] = sum over k >= 1 of the product of (1 - q_j) for j < k.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math/wrap.h"
#include "engine/core/random.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "util/random/deterministic_random.h"
#include "util/random/prd_random.h"
#include "util/random/seeded_stream.h"

namespace {

using DeterministicRandomNs::DeterministicRandom;
using GameLib::PRDRandom;

constexpr int kTrials = 200000;
// Five binomial standard deviations at p = 0.5 over kTrials trials is 0.0056; the roller's rate varies less than
// independent draws would, so this bound holds with room to spare.
constexpr double kTolerance = 0.005;

double ClosedFormRate(const std::function<double(int)>& chanceOfTrial) {
  double expectedTrials = 0;
  double stillFailing = 1;
  for (int k = 1; stillFailing > 0 && k <= 1000; ++k) {
    expectedTrials += stillFailing;
    stillFailing *= 1 - std::clamp(chanceOfTrial(k), 0.0, 1.0);
  }
  return 1 / expectedTrials;
}

double MeasuredRate(PRDRandom& roller) {
  int successes = 0;
  for (int i = 0; i < kTrials; ++i) successes += roller.Request() ? 1 : 0;
  return static_cast<double>(successes) / kTrials;
}

struct RateCase {
  std::string name;
  int p;
};

// The shipped table.
class PrdLongRunRate : public testsupport::HeadlessTest, public ::testing::WithParamInterface<RateCase> {};

// Drawing from the engine's source, the k-th trial succeeds with chance min(1, k C): the rate is the nominal one.
TEST_P(PrdLongRunRate, EngineSourceMeetsTheNominalPercentage) {
  eng::Random::InitState(20240611);
  PRDRandom roller(GetParam().p, nullptr);
  const float c = roller.C();
  const double closedForm = ClosedFormRate([c](int k) { return static_cast<double>(c) * k; });
  EXPECT_NEAR(closedForm, GetParam().p / 100.0, 1e-4) << "the table's constant";
  EXPECT_NEAR(MeasuredRate(roller), closedForm, kTolerance);
}

// Drawing from a stream, the k-th trial succeeds when a draw in [0, 101) is below (int)(k C * 100).
TEST_P(PrdLongRunRate, StreamMeetsItsClosedForm) {
  DeterministicRandom stream = randomtest::SeededStream(977);
  PRDRandom roller(GetParam().p, &stream);
  const float c = roller.C();
  const double closedForm = ClosedFormRate([c](int k) {
    return eng::SaturateToInt32(c * static_cast<float>(k) * 100.0f) / 101.0;
  });
  EXPECT_NEAR(MeasuredRate(roller), closedForm, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Percentages, PrdLongRunRate,
                         ::testing::Values(RateCase{"p5", 5}, RateCase{"p25", 25}, RateCase{"p50", 50},
                                           RateCase{"p80", 80}),
                         testsupport::CaseName{});

}  // namespace
