// Controllers: one per UIType for the whole run, shared by the screens of that type, with their hooks, callbacks
// and screen reference.
#include "ui/screen/ui_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/time.h"
#include "ui/ui_test_support.h"

namespace uitest {
namespace {

class UIControllerTest : public UITest {};

TEST_F(UIControllerTest, ATypeGetsOneControllerMadeOnceWithItsType) {
  ASSERT_NO_FATAL_FAILURE(BringUp());
  const std::shared_ptr<NotingController> first = ui().GenController<NotingController>(UIType::EndUI);
  const std::shared_ptr<NotingController> second = ui().GenController<NotingController>(UIType::EndUI);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->uiType, UIType::EndUI);
  // Two requests left one entry, so the second call found the existing controller and did not run
  // OnLoad again.
  EXPECT_EQ(WithoutFrames(), (Trace{"controller made"}));

  // Without a type argument the manager makes a plain UIController for a type that has none yet.
  const std::shared_ptr<GameLib::UIController> plain = ui().GenController(UIType::ChoiceUI);
  EXPECT_EQ(plain->uiType, UIType::ChoiceUI);
  EXPECT_EQ(ui().GenController(UIType::EndUI), first) << "the plain form finds a derived controller too";
}

TEST_F(UIControllerTest, ScreensOfOneTypeShareTheControllerOneInstantiatedAndOneDestroyedEach) {
  ASSERT_NO_FATAL_FAILURE(BringUp());
  // Keeps the first round's controller alive, so a new one made in round two could not reuse its
  // address and pass the comparison by chance.
  std::shared_ptr<NotingController> seen;
  for (int round = 0; round < 2; ++round) {
    RunUntilDone(ui().LoadUI(UIType::EndUI));
    auto* screen = ui().GetUI<NotedControllerScreen>(UIType::EndUI);
    ASSERT_NE(screen, nullptr);
    if (!seen) seen = screen->Controller;
    EXPECT_EQ(screen->Controller, seen);
    RunUntilDone(ui().ReleaseUI(UIType::EndUI));
  }
  // "controller made" stands once, at the first load, while the instantiated and destroyed hooks
  // come once per round. "controller released" is absent: releasing a screen does not release its
  // controller.
  EXPECT_EQ(WithoutFrames(),
            (Trace{"controller made", "controller instantiated", "EndUI loaded", "EndUI released",
                   "controller destroyed", "EndUI destroyed", "controller instantiated", "EndUI loaded",
                   "EndUI released", "controller destroyed", "EndUI destroyed"}));
}

TEST_F(UIControllerTest, AScreenTakesTheControllerOfItsOwnTypeWhateverItIsLoadedAs) {
  // The table row says GamingUI but the component in the asset says EndUI. Asset, address and
  // catalog entry are set before BringUp, which writes the table and catalog from these maps.
  WriteAsset("test/EndAsGaming.json",
             R"({"name": "EndAsGaming", "components": [{"type": "UITestNotedControllerScreen", "uiType": "EndUI"}]})");
  screenAddresses[UIType::GamingUI] = "test/EndAsGaming";
  catalog["test/EndAsGaming"] = "test/EndAsGaming.json";
  ASSERT_NO_FATAL_FAILURE(BringUp());
  RunUntilDone(ui().LoadUI(UIType::GamingUI));
  auto* screen = ui().GetUI<NotedControllerScreen>(UIType::GamingUI);
  ASSERT_NE(screen, nullptr);
  // The manager finds the screen under GamingUI, the type it was loaded as, yet the controller is
  // the one kept for EndUI.
  EXPECT_EQ(screen->Controller, ui().GenController<NotingController>(UIType::EndUI));
}

TEST_F(UIControllerTest, SetUIRefGivesDerivedControllersTheScreenWhileItLives) {
  ASSERT_NO_FATAL_FAILURE(BringUp());
  RunUntilDone(ui().LoadUI(UIType::EndUI));
  auto* screen = ui().GetUI<NotedControllerScreen>(UIType::EndUI);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->Controller->screen(), nullptr) << "the framework never sets it";
  screen->Controller->SetUIRef(screen);
  EXPECT_EQ(screen->Controller->screen(), screen);
  // A copy of the shared pointer is needed, because the screen that holds the other one is
  // destroyed below and the controller is read afterwards.
  const std::shared_ptr<NotingController> controller = screen->Controller;
  RunUntilDone(ui().ReleaseUI(UIType::EndUI));
  RunFrames(1);
  EXPECT_EQ(controller->screen(), nullptr) << "a destroyed screen reads as none";
}

TEST_F(UIControllerTest, AControllerOfAnotherClassIsReportedAndTheScreenRunsWithout) {
  ASSERT_NO_FATAL_FAILURE(BringUp());
  // Takes the EndUI slot with a plain controller first. The typed request then finds an object of
  // the wrong class, logs one error and returns null; it does not replace the controller.
  const std::shared_ptr<GameLib::UIController> plain = ui().GenController(UIType::EndUI);
  EXPECT_EQ(ui().GenController<NotingController>(UIType::EndUI), nullptr);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], "the controller of EndUI is a UIController, not a NotingController");

  // Clearing here makes the single error counted at the end the one from the screen's own request
  // during its load.
  ClearLogs();
  trace.clear();
  RunUntilDone(ui().LoadUI(UIType::EndUI));
  auto* screen = ui().GetUI<NotedControllerScreen>(UIType::EndUI);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->Controller);
  RunUntilDone(ui().ReleaseUI(UIType::EndUI));
  // The screen's hooks run as usual, and no controller entry stands between them.
  EXPECT_EQ(WithoutFrames(), (Trace{"EndUI loaded", "EndUI released", "EndUI destroyed"}));
  EXPECT_EQ(Errors().size(), 1u) << "reported again for the screen's own request, nothing else fails";
}

}  // namespace
}  // namespace uitest
