// Fades that overlap the previous overlay's tail, overlays that go early, and ReleaseAll during a fade: none of them
// may leave the fade state where no later fade can start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fade_test_support.h"

namespace uitest {
namespace {

using UI::FadeState;
using UI::FadeType;

bool Noted(const std::string& what) {
  return std::any_of(trace.begin(), trace.end(), [&](const std::string& e) { return e.rfind(what + "@", 0) == 0; });
}

int Count(const std::string& what) {
  return static_cast<int>(
      std::count_if(trace.begin(), trace.end(), [&](const std::string& e) { return e.rfind(what + "@", 0) == 0; }));
}

class FadeLockTest : public FadeTest {
 protected:
  // FadeOut, then run until the overlay has released itself and the state is None.
  void FinishFade() {
    fade().FadeOut(FadeType::Normal);
    ASSERT_TRUE(RunUntil([&] { return fadeState() == FadeState::None && overlay() == nullptr; }, 200));
  }
};

TEST_F(FadeLockTest, AFadeInDuringTheTailTurnsTheSameOverlayRoundToBlack) {
  const eng::Ref<UI::FadeEffectUI> old = FadeIntoTheTail();
  ASSERT_TRUE(old);
  trace.clear();
  fade().FadeIn(FadeType::Normal);
  EXPECT_EQ(fadeState(), FadeState::Prepare);
  // Two thirds of the way back it needs a third of the duration to be black again.
  ASSERT_TRUE(RunUntilState(FadeState::Black, 20));
  EXPECT_EQ(overlay(), old.get());
  EXPECT_FALSE(Noted("OnUILoad FadeUI")) << "nothing new is loaded";

  RunFrames(60);  // well past the moment the old fade-out would have released the overlay
  EXPECT_EQ(fadeState(), FadeState::Black);
  EXPECT_EQ(overlay(), old.get());
  EXPECT_FALSE(Noted("OnUIRelease FadeUI"));
  ASSERT_NO_FATAL_FAILURE(FinishFade());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(FadeLockTest, TheOldOverlaysDelayedReleaseLeavesANewerOverlayAlone) {
  const eng::Ref<UI::FadeEffectUI> old = FadeIntoTheTail();
  ui().ReleaseUI(UIType::FadeUI);
  fade().FadeIn(FadeType::Normal);
  // Black takes the whole duration, longer than the old overlay's tail.
  ASSERT_TRUE(RunUntilState(FadeState::Black));
  EXPECT_FALSE(old);
  ASSERT_NE(overlay(), nullptr);
  ASSERT_NO_FATAL_FAILURE(FinishFade());
}

TEST_F(FadeLockTest, AnOverlayThatGoesWhileFadingOutEndsTheFadeAtOnce) {
  fade().FadeIn(FadeType::Normal);
  ASSERT_TRUE(RunUntilState(FadeState::Black));
  fade().FadeOut(FadeType::Normal);
  const eng::Ref<UI::FadeEffectUI> going(overlay());
  trace.clear();
  ui().ReleaseUI(UIType::FadeUI);
  ASSERT_TRUE(RunUntil([&] { return !going; }, 5));
  EXPECT_EQ(fadeState(), FadeState::None);
  RunFrames(60);
  EXPECT_EQ(Count("fade FadeEnd"), 1);
  EXPECT_EQ(Count("fade None"), 1);
  fade().FadeIn(FadeType::Normal);
  EXPECT_TRUE(RunUntilState(FadeState::Black)) << "the next fade starts as usual";
}

TEST_F(FadeLockTest, ReleaseAllDuringAFadeLeavesTheOverlayToFinishIt) {
  RunUntilDone(ui().LoadUI(UIType::ChoiceUI));
  fade().FadeIn(FadeType::Normal);
  ui().ReleaseAll();  // the overlay is still loading
  RunFrames(5);
  ui().ReleaseAll();  // the overlay is fading in
  ASSERT_TRUE(RunUntilState(FadeState::Black));
  ui().ReleaseAll();
  RunFrames(3);
  EXPECT_EQ(ScreenObject(UIType::ChoiceUI), nullptr);
  EXPECT_EQ(fadeState(), FadeState::Black);
  ASSERT_NE(overlay(), nullptr);
  ASSERT_NO_FATAL_FAILURE(FinishFade());
  EXPECT_EQ(Count("OnUIRelease FadeUI"), 1) << "released once, by itself";
}

}  // namespace
}  // namespace uitest
