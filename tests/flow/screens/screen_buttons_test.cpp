// The shipped screens' buttons call their screens' operations: the start menu opens the hall or quits, the result
// screen goes on, retries or returns to the title, the end screens return or close.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/engine.h"
#include "flow/game_manager.h"
#include "flow/level/level_stage_director.h"
#include "player/player_controller.h"
#include "flow/screens/screens_fixture.h"

namespace flowtest {
namespace {

using LevelNs::LevelStageDirector;

class ScreenButtons : public ScreensTest {
 protected:
  // Puts the shipped screens in place before any test brings the flow up. The bring-up is left to
  // the tests, because they need different level tables.
  void SetUp() override {
    ScreensTest::SetUp();
    for (UIType type : {UIType::StartMenuUI, UIType::HallUI, UIType::GamingUI, UIType::LevelResultUI,
                        UIType::EndUI, UIType::EndUIEarly}) {
      UseShippedScreen(type);
    }
  }
  // Loads a screen directly and not through the main stack, so a result or notice can be tested
  // without first winning a level. Its assertion is fatal only in here, so callers wrap the call.
  void Open(UIType type) {
    RunUntilDone(ui().LoadUI(type), 300);
    RunFrames(1);
    ASSERT_NE(ScreenObject(type), nullptr) << eng::EnumName(type);
  }
  // Enters the level, wins it and waits for the screen the win opens.
  void WinLevel(std::int32_t level, UIType opened) {
    ASSERT_NO_FATAL_FAILURE(EnterAndSettle(level));
    ASSERT_NE(LevelStageDirector::Current(), nullptr);
    LevelStageDirector::Current()->Win();
    // Win does not open the screen at once; it appears some frames later. The frames after that
    // let it finish before a button is clicked.
    ASSERT_TRUE(RunUntil([&] { return ScreenObject(opened) != nullptr; }, 50));
    RunFrames(2);
  }
};

TEST_F(ScreenButtons, StartMenuStartOpensTheHallInItsPlace) {
  ASSERT_NO_FATAL_FAILURE(BringUpWithLevels({0, 1}));
  RunUntilDone(ui().LoadUIMainStack(UIType::StartMenuUI, true), 300);
  ScreenButton(UIType::StartMenuUI, "StartButton")->Click();
  // The hall can exist while the change is still running, so the flow must have settled too before
  // the start menu is expected to be gone.
  ASSERT_TRUE(RunUntil([&] { return ScreenObject(UIType::HallUI) && FlowSettled(); }, 300));
  RunFrames(2);
  EXPECT_EQ(ScreenObject(UIType::StartMenuUI), nullptr);
  EXPECT_EQ(ui().GetCurrentMainStack(), UIType::HallUI);
  EXPECT_TRUE(OtherErrors().empty()) << testing::PrintToString(OtherErrors());
}

TEST_F(ScreenButtons, StartMenuQuitEndsTheLoop) {
  ASSERT_NO_FATAL_FAILURE(BringUpWithLevels({0}));
  RunUntilDone(ui().LoadUIMainStack(UIType::StartMenuUI, true), 300);
  EXPECT_FALSE(engine().quitRequested());
  ScreenButton(UIType::StartMenuUI, "ExitButton")->Click();
  // No frame runs between click and check: the quit request is made by the click itself.
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(ScreenButtons, ResultNextEntersTheNextLevelAndClosesTheResult) {
  ASSERT_NO_FATAL_FAILURE(BringUpWithLevels({0, 1}));
  ASSERT_NO_FATAL_FAILURE(WinLevel(0, UIType::LevelResultUI));
  ScreenButton(UIType::LevelResultUI, "Panel/NextButton")->Click();
  // The index alone could change before the entry is complete, so the wait also asks for a settled
  // flow.
  ASSERT_TRUE(RunUntil([&] { return LevelStageDirector::LevelIndex() == 1 && FlowSettled(); }, 300));
  RunFrames(2);
  EXPECT_NE(LevelStageDirector::Current(), nullptr);
  EXPECT_EQ(ScreenObject(UIType::LevelResultUI), nullptr);
  EXPECT_TRUE(OtherErrors().empty()) << testing::PrintToString(OtherErrors());
}

TEST_F(ScreenButtons, ResultRetrySendsThePlayerBackToTheStart) {
  ASSERT_NO_FATAL_FAILURE(BringUpWithLevels({0, 1}));
  const CodeLevel level = BuildCodeLevel();
  // x 5 is where the code-built level has its checkpoint A.cp1. Ending at kStartX shows that a
  // retry goes back to the start and not to that checkpoint.
  const playertest::PlayerParts player = SpawnPlayer({5.0f, playertest::kStandY});
  ASSERT_NO_FATAL_FAILURE(Open(UIType::LevelResultUI));
  ScreenButton(UIType::LevelResultUI, "Panel/RetryButton")->Click();
  EXPECT_EQ(player.controller->CurrentState(), PlayerStateEnum::Dead) << "the respawn starts at once";
  // The respawn and the closing of the result screen run over several frames, so both must be
  // finished before the position is read.
  ASSERT_TRUE(RunUntil([&] { return FlowSettled() && !ScreenObject(UIType::LevelResultUI); }, 300));
  EXPECT_NEAR(player.object->transform()->position().x, kStartX, 1e-4f);
  EXPECT_NE(level.director, nullptr);
}

TEST_F(ScreenButtons, ResultTitleAndEndTitleReturnToTheStartMenu) {
  WriteLevelAssets({0, 1});
  // Here the game manager opens the start menu itself, in place of the usual bring-up call, so the
  // level assets have to be written first.
  eng::GameObject::Create("GameManager")->AddComponent<GameManager>()->popUI = true;
  ASSERT_TRUE(RunUntil([&] { return ScreenObject(UIType::StartMenuUI) && FlowSettled(); }, 300));
  // Both rounds share one running game. Level 0 is not the last and ends in the result screen,
  // level 1 is the last and ends in the end screen. The second round starts from the menu the
  // first returned to, which also shows that a level can be entered again after going back to the
  // title.
  for (const auto& [level, screen, button] :
       {std::tuple{0, UIType::LevelResultUI, "Panel/TitleButton"}, std::tuple{1, UIType::EndUI, "Panel/TitleButton"}}) {
    // Adds the screen's name to failures inside the loop, which would otherwise look the same in
    // both rounds.
    SCOPED_TRACE(eng::EnumName(screen));
    ASSERT_NO_FATAL_FAILURE(WinLevel(level, screen));
    ScreenButton(screen, button)->Click();
    ASSERT_TRUE(RunUntil([&] { return ScreenObject(UIType::StartMenuUI) && FlowSettled(); }, 300));
    RunFrames(2);
    EXPECT_EQ(LevelStageDirector::Current(), nullptr);
    EXPECT_EQ(ScreenObject(screen), nullptr);
    EXPECT_EQ(ui().GetCurrentMainStack(), UIType::StartMenuUI);
  }
  EXPECT_TRUE(OtherErrors().empty()) << testing::PrintToString(OtherErrors());
}

TEST_F(ScreenButtons, EarlyEndCloseReleasesTheNotice) {
  ASSERT_NO_FATAL_FAILURE(BringUpWithLevels({0}));
  ASSERT_NO_FATAL_FAILURE(Open(UIType::EndUIEarly));
  ScreenButton(UIType::EndUIEarly, "Panel/CloseButton")->Click();
  // Closing takes effect over the next frames, so the object is waited for instead of being
  // checked right after the click.
  ASSERT_TRUE(RunUntil([&] { return ScreenObject(UIType::EndUIEarly) == nullptr; }, 20));
  EXPECT_TRUE(OtherErrors().empty()) << testing::PrintToString(OtherErrors());
}

}  // namespace
}  // namespace flowtest
