// Mixer levels: decibels to gain, silence at -80 dB and below, and gains multiplied down the group tree.
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/decibels.h"

namespace {

struct GainCase {
  std::string name;
  float decibels;
  float gain;
};

class DecibelGain : public testing::TestWithParam<GainCase> {};

// The expected gain is 10^(dB/20), so -20 gives 10^-1 = 0.1. At -79.9 the formula gives about
// 1.01e-4, ten times the tolerance, so that row fails if silence begins too early. At -80 the
// formula would still give 1e-4, so the expected 0 shows a real cutoff.
TEST_P(DecibelGain, IsTenToTheTwentieth) { EXPECT_NEAR(eng::DecibelsToGain(GetParam().decibels), GetParam().gain, 1e-5f); }

INSTANTIATE_TEST_SUITE_P(Table, DecibelGain,
                         testing::Values(GainCase{"Unity", 0.0f, 1.0f}, GainCase{"Half", -6.0206f, 0.5f},
                                         GainCase{"Tenth", -20.0f, 0.1f}, GainCase{"Boost", 6.0206f, 2.0f},
                                         GainCase{"JustAboveSilence", -79.9f, 1.0116e-4f},
                                         GainCase{"SilentAtMinus80", -80.0f, 0.0f},
                                         GainCase{"SilentBelow", -120.0f, 0.0f}),
                         [](const testing::TestParamInfo<GainCase>& info) { return info.param.name; });

// Music carries two parameters, so the product within one group can be checked. Battle carries
// none and can only inherit. All parameters start at 0 dB, which is a gain of 1, so a test only
// has to account for those it sets.
eng::AudioMixer Tree() {
  return eng::AudioMixer({{"Master", ""}, {"Music", "Master"}, {"Battle", "Music"}, {"Effect", "Master"}},
                         {{"Total", "Master", 0.0f},
                          {"MusicVolume", "Music", 0.0f},
                          {"MusicDuck", "Music", 0.0f},
                          {"EffectVolume", "Effect", 0.0f}});
}

TEST(AudioMixer, GroupGainMultipliesItsParametersAndItsAncestors) {
  eng::AudioMixer mixer = Tree();
  ASSERT_TRUE(mixer.SetFloat("Total", -6.0206f));
  ASSERT_TRUE(mixer.SetFloat("MusicDuck", -20.0f));
  EXPECT_NEAR(mixer.GroupGain("Master"), 0.5f, 1e-5f);
  // Total gives 0.5, MusicDuck 0.1 and MusicVolume is still 1, so Music ends at 0.5 * 0.1 * 1 =
  // 0.05.
  EXPECT_NEAR(mixer.GroupGain("Music"), 0.05f, 1e-5f);
  EXPECT_NEAR(mixer.GroupGain("Battle"), 0.05f, 1e-5f) << "a child without parameters hears its parents";
  EXPECT_NEAR(mixer.GroupGain("Effect"), 0.5f, 1e-5f) << "a sibling is not touched";
  ASSERT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
  // One silent factor makes the whole product exactly 0, so no tolerance is needed.
  EXPECT_EQ(mixer.GroupGain("Battle"), 0.0f);
  EXPECT_NEAR(mixer.GroupGain("Effect"), 0.5f, 1e-5f);
}

TEST(AudioMixer, UnknownParameterChangesNothing) {
  eng::AudioMixer mixer = Tree();
  EXPECT_FALSE(mixer.SetFloat("Nope", -80.0f));
  EXPECT_EQ(mixer.GetFloat("Nope"), std::nullopt);
  ASSERT_TRUE(mixer.SetFloat("MusicDuck", -40.0f));
  EXPECT_EQ(mixer.GetFloat("MusicDuck"), -40.0f);
  // An unknown group reads as gain 1, so it neither mutes nor boosts what is multiplied by it.
  EXPECT_EQ(mixer.GroupGain("NoSuchGroup"), 1.0f);
}

}  // namespace
