/*
 * Checks easing curves at known points: 0 at the start, 1 at the end, a given value halfway, and
 * the end values for times outside that range. A table feeds each listed kind through the same
 * test, and a separate test looks at the shape between the ends.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/type_names.h"

namespace {

using eng::Ease;

struct EaseCase {
  Ease ease;
  float half;  // progress at t = 0.5
};

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurves, StartAtZeroEndAtOneAndPassTheirMidpoint) {
  const EaseCase& c = GetParam();
  EXPECT_FLOAT_EQ(eng::EaseProgress(c.ease, 0.0f), 0.0f);
  // The end has a tolerance because a curve worked out in floating point can miss 1 by a rounding
  // error.
  EXPECT_NEAR(eng::EaseProgress(c.ease, 1.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(eng::EaseProgress(c.ease, 0.5f), c.half, 1e-5f);
  EXPECT_FLOAT_EQ(eng::EaseProgress(c.ease, -3.0f), 0.0f) << "time is clamped";
  EXPECT_NEAR(eng::EaseProgress(c.ease, 7.0f), 1.0f, 1e-6f);
}

// The quadratic midpoints are 0.5 * 0.5 = 0.25 and 1 - 0.25 = 0.75; OutBack is already past 1
// halfway. The enum's name becomes part of the test name, so it must be unique here.
INSTANTIATE_TEST_SUITE_P(Kinds, EaseCurves,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                                           EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                                           EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InSine, 0.29289322f},
                                           EaseCase{Ease::OutSine, 0.70710678f}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::OutBack, 1.0876975f}),
                         [](const ::testing::TestParamInfo<EaseCase>& info) { return eng::EnumName(info.param.ease); });

TEST(EaseShape, InOutKindsAreSymmetricAndOutBackOvershootsOnlyBetweenTheEnds) {
  for (Ease ease : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine}) {
    // Symmetry means that progress at t and at 1 - t add up to 1: for InOutQuad, 0.08 + 0.92.
    EXPECT_NEAR(eng::EaseProgress(ease, 0.2f) + eng::EaseProgress(ease, 0.8f), 1.0f, 1e-6f) << eng::EnumName(ease);
  }
  float peak = 0;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, eng::EaseProgress(Ease::OutBack, i / 100.0f));
  EXPECT_GT(peak, 1.05f);
}

}  // namespace
