#pragma once
// The UI module up with the events noted, and the fade manager at hand.
#include "engine/core/object.h"
#include "ui/fade/fade_effect_ui.h"
#include "ui/fade/fade_manager.h"
#include "ui/ui_test_support.h"

namespace uitest {

inline UI::IFadeController& FadeController() { return *UI::FadeManager::Instance(); }

class FadeTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    ASSERT_NO_FATAL_FAILURE(BringUp());
    ListenToEvents();
  }
  UI::FadeManager& fade() { return *UI::FadeManager::Instance(); }
  UI::FadeEffectUI* overlay() { return ui().GetUI<UI::FadeEffectUI>(UIType::FadeUI); }
  bool RunUntilState(UI::FadeState state, int maxFrames = 200) {
    return RunUntil([&] { return fadeState() == state; }, maxFrames);
  }
  // FadeIn, wait for Black, FadeOut, wait for None: the overlay is then in the last two thirds of its fade-out.
  eng::Ref<UI::FadeEffectUI> FadeIntoTheTail() {
    fade().FadeIn(UI::FadeType::Normal);
    EXPECT_TRUE(RunUntilState(UI::FadeState::Black));
    fade().FadeOut(UI::FadeType::Normal);
    EXPECT_TRUE(RunUntilState(UI::FadeState::None));
    return eng::Ref<UI::FadeEffectUI>(overlay());
  }
};

}  // namespace uitest
