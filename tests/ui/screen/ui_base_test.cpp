// The screen bases' processes: advance counts, the order of provider, controller and screen hooks, and the fades of
// main-stack screens.
#include "ui/screen/ui_base.h"

#include <gtest/gtest.h>

#include <string>

#include "core/event/event_manager.h"
#include "engine/core/time.h"
#include "ui/fade/fade_manager.h"
#include "ui/screen/ui_main_stack_base.h"
#include "ui/ui_test_support.h"

namespace uitest {
namespace {

// Builds the same "what@frame" text as Note, with the frame of the call. A comparison therefore
// holds only if the entry was noted in the frame in which the check runs.
std::string Now(const std::string& what) { return what + "@" + std::to_string(eng::Time::frameCount()); }

class ScreenProcessTest : public UITest {};

TEST_F(ScreenProcessTest, APlainLoadEndsInItsFirstAdvanceAndAReleaseInItsSecond) {
  auto* screen = eng::GameObject::Create("Plain")->AddComponent<ProbeScreen>();
  // The screen is made by hand and not through the UI manager, so the test sets its type itself.
  // This comes before InitController, because the type decides which controller the screen gets.
  screen->uiType = UIType::ChoiceUI;
  screen->InitController();
  ASSERT_TRUE(screen->Controller);

  const eng::RoutinePtr load = screen->LoadProcess();
  EXPECT_TRUE(trace.empty()) << "nothing before the first advance";
  // False from MoveNext means the routine has ended, so the whole load ran in this one call, with
  // no frame in between.
  EXPECT_FALSE(load->MoveNext());
  EXPECT_EQ(trace, (Trace{Now("Plain loaded")}));

  const eng::RoutinePtr release = screen->ReleaseProcess();
  // The first advance runs the release hook and drops the controller but still reports work left;
  // the second advance only ends the routine.
  EXPECT_TRUE(release->MoveNext());
  EXPECT_EQ(trace.back(), Now("Plain released"));
  EXPECT_FALSE(screen->Controller) << "cleared in the advance in which the show case ends";
  EXPECT_FALSE(release->MoveNext());
}

TEST_F(ScreenProcessTest, LoadTellsProviderThenControllerThenScreenAndReleaseProviderThenScreenThenController) {
  ASSERT_NO_FATAL_FAILURE(BringUp());
  // Made ahead of the screen so that the callbacks can be set. The screen loaded below gets this
  // same controller, since a type has one.
  auto controller = ui().GenController<NotingController>(UIType::EndUI);
  controller->OnUILoad = [] { Note("OnUILoad callback"); };
  controller->OnUIRelease = [] { Note("OnUIRelease callback"); };
  // Drops the "controller made" entry that GenController has just caused.
  trace.clear();
  RunUntilDone(ui().LoadUI(UIType::EndUI));
  // Taken after the wait, so the expected entries must all carry the frame in which the load
  // ended.
  const std::string loaded = "@" + std::to_string(eng::Time::frameCount());
  EXPECT_EQ(trace, (Trace{"controller instantiated" + loaded, "OnUILoad callback" + loaded, "EndUI loaded" + loaded}));

  trace.clear();
  ui().ReleaseUI(UIType::EndUI);
  // One frame is enough for the release hooks. The screen's own "destroyed" entry is not expected
  // yet, as the exact comparison below shows.
  RunFrames(1);
  const std::string released = "@" + std::to_string(eng::Time::frameCount());
  EXPECT_EQ(trace, (Trace{"EndUI released" + released, "controller destroyed" + released,
                          "OnUIRelease callback" + released}));
}

TEST_F(ScreenProcessTest, AProviderScreenIsOfferedWhileItIsLoaded) {
  ASSERT_NO_FATAL_FAILURE(BringUp());
  const auto request = [] {
    return EventManageNs::EventManager::RequestData<ProviderScreen*>(nullptr, 7, [](ProviderScreen*) { return true; });
  };
  RunUntilDone(ui().LoadUI(UIType::EndUIEarly));
  auto* screen = ui().GetUI<ProviderScreen>(UIType::EndUIEarly);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(request(), screen);
  RunUntilDone(ui().ReleaseUI(UIType::EndUIEarly));
  EXPECT_EQ(request(), nullptr);
}

class MainStackScreenTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    ASSERT_NO_FATAL_FAILURE(BringUp());
  }
  UI::FadeManager& fade() { return *UI::FadeManager::Instance(); }
};

TEST_F(MainStackScreenTest, LoadedWithNoFadeUnderWayItsFadeOutIsRefusedAndItsShowCaseEndsAtOnce) {
  RunUntilDone(ui().LoadUIMainStack(UIType::StartMenuUI, true));
  // The main stack was empty, so no fade to black came before this load. The screen still asks for
  // a fade out, and the manager answers with this error, but the load goes on.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"cant fade out"}));
  EXPECT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace.back(), Now("StartMenuUI loaded")) << "in the frame the instance arrived";
}

TEST_F(MainStackScreenTest, ReleasedWhileAFadeIsAtBlackItsFadeInIsRefusedAndItsShowCaseEndsAtOnce) {
  RunUntilDone(ui().LoadUIMainStack(UIType::StartMenuUI, true));
  // The test starts this fade itself, so the screen's own request during its release meets a fade
  // already in progress.
  fade().FadeIn(UI::FadeType::Normal);
  ASSERT_TRUE(RunUntil([&] { return fadeState() == UI::FadeState::Black; }, 100));
  ClearLogs();
  trace.clear();
  const eng::RoutinePtr wait = ui().ReleaseUI(UIType::StartMenuUI);
  EXPECT_EQ(RunUntilDone(wait), 2) << "a plain release's two passes";
  EXPECT_EQ(Errors(), (std::vector<std::string>{"already fadding"}));
  EXPECT_EQ(fadeState(), UI::FadeState::Black);
}

TEST_F(MainStackScreenTest, AMainStackChangeFadesToBlackReleasesLoadsAndFadesBack) {
  RunUntilDone(ui().LoadUIMainStack(UIType::StartMenuUI, true));
  ClearLogs();
  trace.clear();
  // Listening starts after the first screen is up, so the trace holds the events of the change
  // alone.
  ListenToEvents();
  const GameLib::UIManager::RunnerPtr change = ui().LoadUIMainStack(UIType::HallUI, true);
  RunUntilDone(change, 200);

  // The old screen is released only after Black, and the new one's loaded hook runs only after the
  // fade is back at None. One listener is added per state, so the two FaddingOut entries are two
  // broadcasts of that event.
  EXPECT_EQ(WithoutFrames(), (Trace{"OnUIRelease StartMenuUI", "fade Prepare", "OnUILoad FadeUI", "fade Black",
                          "StartMenuUI released", "StartMenuUI destroyed", "fade FaddingOut", "fade FaddingOut",
                          "fade FadeEnd", "fade None", "HallUI loaded", "OnUILoad HallUI"}));
  EXPECT_TRUE(Errors().empty()) << "neither request was refused";
  EXPECT_EQ(ui().GetCurrentMainStack(), UIType::HallUI);
  // The overlay can outlast the runner of the change, so its removal is waited for separately.
  ASSERT_TRUE(RunUntil([&] { return ui().GetUI<GameLib::UI::UIBaseAbstract>(UIType::FadeUI) == nullptr; }, 100));
}

}  // namespace
}  // namespace uitest
