// The shipped screens on the shipped root UI: each loads by its type without an error, and the start menu and the
// hall render as readable screens at 1280 x 720 (PNGs in the test's data folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/type_names.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_loader.h"
#include "engine/core/time.h"
#include "flow/screens/hall_ui.h"
#include "flow/screens/start_menu_ui.h"
#include "flow/screens/screens_fixture.h"
#include "support/case_name.h"
#include "flow/game_manager.h"
#include "support/headless_fixture.h"
#include "support/screenshot_pixels.h"
#include "ui/shipped_ui_fixture.h"
#include "ui/fade/fade_manager.h"
#include "ui/manager/ui_manager.h"

namespace {

using GameLib::UIManager;
using GameLib::UIType;

// Shared bed for the tests of shipped screens: it fixes the canvas at 1280 x 720, which the pixel
// positions sampled further down rely on, and opens a screen so that it stands fully shown with no
// fade running before a test looks at it.
class ShippedScreens : public uitest::ShippedUITest {
 protected:
  ShippedScreens() : ShippedUITest(1280, 720) {}
  // True while no fade runs in either direction. A screen can be registered and still be covered
  // by a fade, so a wait for the screen alone would end too early.
  static bool Settled() { return ::UI::FadeManager::Instance()->FadeState() == ::UI::FadeState::None; }
  // Opens the screen as the game does: the main-stack ones behind a fade to black first.
  void Open(UIType type, bool mainStack) {
    // The screen is swapped once the fade has reached black. The fade a main-stack screen asks for
    // as it comes in then has a black state to start from and is not refused, which lets the load
    // test demand an empty error list.
    if (mainStack) {
      ::UI::FadeManager::Instance()->FadeIn(::UI::FadeType::Normal);
      ASSERT_TRUE(RunUntil([] { return ::UI::FadeManager::Instance()->FadeState() == ::UI::FadeState::Black; }, 200));
      ui().LoadUIMainStack(type, true);
    } else {
      ui().LoadUI(type);
    }
    // The screen must exist and the fade must have ended in the same frame. The count is a limit
    // in frames, so a screen that does not load fails here instead of hanging the test.
    ASSERT_TRUE(RunUntil([&] { return ui().GetUI<GameLib::UI::UIBaseAbstract>(type) && Settled(); }, 300));
    // The fade state and the fade's own screen are waited for apart, because a state of None does
    // not by itself say that the overlay has been removed, and a leftover overlay would tint the
    // sampled pixels.
    ASSERT_TRUE(RunUntil([&] { return !ui().GetUI<GameLib::UI::UIBaseAbstract>(UIType::FadeUI); }, 300))
        << "the overlay is gone";
    RunFrames(2);
  }
};

// One row of the load test. The flag mainStack picks the path through Open: true for a screen that
// replaces the main one behind a fade, false for one laid over what is there.
struct ScreenCase {
  std::string name;
  UIType type;
  bool mainStack;
};

// The test library finds this by argument-dependent lookup and prints the row's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class EachShippedScreen : public ShippedScreens, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EachShippedScreen, LoadsByItsTypeWithoutAnError) {
  // A failed ASSERT inside Open leaves Open and not the test, so the wrapper is needed to stop
  // here before a missing screen is used.
  ASSERT_NO_FATAL_FAILURE(Open(GetParam().type, GetParam().mainStack));
  auto* screen = ui().GetUI<GameLib::UI::UIBaseAbstract>(GetParam().type);
  ASSERT_NE(screen, nullptr);
  // A search with rfind from position 0 can match at the very start and nowhere else, so this is a
  // prefix test: the object's name begins with the type's name and may carry a suffix.
  EXPECT_EQ(screen->gameObject()->name().rfind(eng::EnumName(GetParam().type), 0), 0u) << screen->gameObject()->name();
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

INSTANTIATE_TEST_SUITE_P(Screens, EachShippedScreen,
                         ::testing::Values(ScreenCase{"StartMenu", UIType::StartMenuUI, true},
                                           ScreenCase{"Hall", UIType::HallUI, true},
                                           ScreenCase{"Gaming", UIType::GamingUI, true},
                                           ScreenCase{"LevelResult", UIType::LevelResultUI, false},
                                           ScreenCase{"End", UIType::EndUI, false},
                                           ScreenCase{"EarlyEnd", UIType::EndUIEarly, false}),
                         testsupport::CaseName());

// The start scene as the game boots it, its game manager's start-menu option as shipped.
using ShippedStartScene = testsupport::HeadlessTest;

TEST_F(ShippedStartScene, OpensOnTheStartMenu) {
  ASSERT_TRUE(eng::SceneLoader::LoadStartScene());
  // The lambda gives back the screen pointer, and the wait ends once it is non-null. Nothing is
  // opened by hand here: loading the scene has to bring up the menu.
  ASSERT_TRUE(RunUntil([] { return UIManager::Instance()->GetUI<::UI::StartMenuUI>(UIType::StartMenuUI); }, 200));
  EXPECT_EQ(UIManager::Instance()->GetCurrentMainStack(), UIType::StartMenuUI);
  // The menu's show case asks the fade back with no fade running, which the fade refuses and logs.
  for (const std::string& error : Errors()) EXPECT_EQ(error, "cant fade out");
}

class ScreenShots : public ShippedScreens {
 protected:
  // Saves the current picture in the test's data folder and reads it back from that file, so the
  // checks run on the written PNG. A failed save is recorded, but does not end the method.
  testsupport::ScreenshotPixels Shoot(const std::string& name) {
    const std::filesystem::path file = dataFolder() / name;
    EXPECT_TRUE(eng::RenderSystem::Current().SaveScreenshot(file)) << testing::PrintToString(Errors());
    // When the variable is set, a copy is also kept in that folder, which must already exist
    // because copy_file creates no directories. A picture of the same name from an earlier run is
    // replaced.
    if (const char* keep = std::getenv("LUMENFOLD_SCREENSHOT_DIR")) {
      std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return testsupport::ScreenshotPixels(file);
  }
};

TEST_F(ScreenShots, TheStartMenuAndTheHallDrawTheirPanelsAndButtons) {
  eng::OffscreenDisplay display(1280, 720);
  // The render system receives a pointer into the display, so the display is a local of the test
  // body and lives through all its shots.
  eng::RenderSystem::Current().SetBackend(&display.backend());
  ASSERT_NO_FATAL_FAILURE(Open(UIType::StartMenuUI, true));
  const testsupport::ScreenshotPixels menu = Shoot("start_menu.png");
  const testsupport::Rgb start = menu.At(640, 340);
  EXPECT_GT(start.g, start.r + 50) << "the start button is green: " << start;

  ASSERT_NO_FATAL_FAILURE(Open(UIType::HallUI, true));
  const testsupport::ScreenshotPixels hall = Shoot("hall.png");
  // The tiles, 170 wide with 40 between, are centred in a row 30 below the screen's centre.
  const int tiles = ui().GetUI<::UI::HallUI>(UIType::HallUI)->levelParent->transform()->childCount();
  ASSERT_GT(tiles, 0);
  // Tile centres lie 170 + 40 = 210 apart, so the first one sits 105 left of the middle for each
  // tile beyond the first: three tiles give 640 - 210 = 430, one tile gives 640. Heights count
  // upwards, so 30 below the centre is 360 - 30 = 330.
  const testsupport::Rgb firstLevel = hall.At(640 - 105 * (tiles - 1), 330);
  EXPECT_GT(firstLevel.b, firstLevel.r + 50) << "the first level tile is blue: " << firstLevel;
  EXPECT_TRUE(flowtest::FadeRefusalsAside(Errors()).empty()) << testing::PrintToString(Errors());
}

TEST_F(ScreenShots, TheOverlaysDimTheScreenBelowAndShowTheirPanel) {
  eng::OffscreenDisplay display(1280, 720);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  ASSERT_NO_FATAL_FAILURE(Open(UIType::StartMenuUI, true));
  for (const auto& [type, file] : {std::pair{UIType::LevelResultUI, "level_result.png"},
                                   std::pair{UIType::EndUI, "end.png"}, std::pair{UIType::EndUIEarly, "early_end.png"}}) {
    SCOPED_TRACE(file);
    ASSERT_NO_FATAL_FAILURE(Open(type, false));
    const testsupport::ScreenshotPixels shot = Shoot(file);
    // The exact colour is compared, as a translucent panel would mix with the menu beneath and
    // miss it.
    EXPECT_EQ(shot.At(340, 500), (testsupport::Rgb{41, 46, 61})) << "the panel is opaque beside its title";
    const testsupport::Rgb button = shot.At(640, 262);
    EXPECT_GT(button.brightness(), 200) << "a button along the panel's bottom: " << button;
    EXPECT_LT(shot.At(20, 20).brightness(), 30) << "the menu below is dimmed";
    // The overlay goes before the next one opens, so that each is shot over the menu alone and the
    // dimming does not add up.
    ui().ReleaseUI(type);
    RunFrames(3);
  }
  EXPECT_TRUE(flowtest::FadeRefusalsAside(Errors()).empty()) << testing::PrintToString(Errors());
}

}  // namespace
