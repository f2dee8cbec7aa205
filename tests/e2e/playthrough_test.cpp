// The shipped game played as a player plays it: booted from the start scene on a 1280 x 720 screen, the buttons
// clicked with the mouse at their places on the screen, the player moved with the keyboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ClientArchive.pb.h"
#include "data/archive/archive_container.h"
#include "engine/core/files.h"
#include "engine/core/type_names.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/mouse.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "flow/level/level_flow_gate.h"
#include "flow/level/level_stage_director.h"
#include "flow/screens/hall_ui.h"
#include "flow/screens/screens_fixture.h"
#include "levels/scripted_run.h"
#include "player/player_controller.h"
#include "support/headless_fixture.h"
#include "ui/fade/fade_manager.h"
#include "ui/manager/ui_manager.h"
#include "ui/widget/button_element.h"

namespace {

using GameLib::UIManager;
using GameLib::UIType;
using GameLib::UI::ButtonElement;
using LevelNs::LevelStageDirector;

class Playthrough : public testsupport::HeadlessTest {
 protected:
  static UIManager& ui() { return *UIManager::Instance(); }
  static PlayerController* player() { return PlayerController::Instance(); }

  // No fade running, no fade overlay over the screens and no level entry or exit under way.
  static bool Settled() {
    return ::UI::FadeManager::Instance()->FadeState() == ::UI::FadeState::None &&
           !ui().GetUI<GameLib::UI::UIBaseAbstract>(UIType::FadeUI) && !LevelNs::LevelFlowGate::Busy();
  }

  // Loads the start scene and runs until the start menu is up and still.
  void Boot() {
    eng::Screen::SetSize(1280, 720);
    ASSERT_TRUE(eng::SceneLoader::LoadStartScene());
    ASSERT_NO_FATAL_FAILURE(AwaitMainScreen(UIType::StartMenuUI));
  }

  // Runs until the state is reached with the screens still; then until the released fade overlay object is gone
  // too, which happens at the end of a later frame: until then it still catches the pointer.
  void AwaitStill(const std::function<bool()>& reached, const std::string& what) {
    ASSERT_TRUE(RunUntil([&] { return reached() && Settled(); }, 600)) << what;
    ASSERT_TRUE(RunUntil([&] { return !world().Find("FadeUI"); }, 100)) << "the fade overlay is gone";
  }

  void AwaitMainScreen(UIType type) {
    AwaitStill([type] { return ui().GetCurrentMainStack() == type; }, "main stack " + eng::EnumName(type));
  }

  template <class T>
  T& Screen(UIType type) {
    T* screen = ui().GetUI<T>(type);
    EXPECT_NE(screen, nullptr);
    return *screen;
  }

  // The active button on the object named so under the screen's root.
  static ButtonElement* ButtonNamed(const GameLib::UI::UIBaseAbstract& screen, const std::string& name) {
    for (ButtonElement* button : screen.gameObject()->GetComponentsInChildren<ButtonElement>()) {
      if (button->gameObject()->name() == name) return button;
    }
    return nullptr;
  }

  // A left click with the mouse over the button's centre (placed on the screen through its canvas): moved there,
  // pressed and released on frames of their own.
  void Click(const ButtonElement* button) {
    ASSERT_NE(button, nullptr);
    const eng::Canvas* canvas = button->gameObject()->GetComponentInParent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const auto corners = button->gameObject()->GetComponent<eng::RectTransform>()->GetWorldCorners();
    eng::Mouse::current().SetPosition(canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f));
    RunFrames(1);
    eng::Mouse::current().Press(eng::MouseButton::Left);
    RunFrames(1);
    eng::Mouse::current().Release(eng::MouseButton::Left);
    RunFrames(1);
  }

  // The hall's level tiles of the current page, in order.
  std::vector<ButtonElement*> LevelTiles() {
    const ::UI::HallUI& hall = Screen<::UI::HallUI>(UIType::HallUI);
    return hall.levelParent->gameObject()->GetComponentsInChildren<ButtonElement>();
  }

  void ExpectPlayerAt(const LevelNs::CheckPoint& point) {
    ASSERT_NE(player(), nullptr);
    const eng::Vector3 at = player()->transform()->position();
    const eng::Vector3 expected = point.GetPoint()->position();
    EXPECT_NEAR(at.x, expected.x, 0.05f);
    EXPECT_NEAR(at.y, expected.y, 0.05f);
  }

  // From the start menu through the hall's first tile into level 0, its entry and fade over.
  void EnterLevelZeroFromTheMenu() {
    Click(ButtonNamed(Screen<GameLib::UI::UIBaseAbstract>(UIType::StartMenuUI), "StartButton"));
    ASSERT_NO_FATAL_FAILURE(AwaitMainScreen(UIType::HallUI));
    const std::vector<ButtonElement*> tiles = LevelTiles();
    ASSERT_FALSE(tiles.empty());
    Click(tiles.front());
    ASSERT_NO_FATAL_FAILURE(AwaitStill([] { return LevelStageDirector::Current() != nullptr; }, "level 0 entered"));
    LevelStageDirector* director = LevelStageDirector::Current();
    EXPECT_EQ(director->gameObject()->name(), "Level0");
    EXPECT_EQ(LevelStageDirector::LevelIndex(), 0);
    ASSERT_NE(director->StartPoint(), nullptr);
    ExpectPlayerAt(*director->StartPoint());
  }

  // Holds the keys (all others released) for the frames.
  void Hold(const std::vector<std::string>& keys, int frames) {
    ASSERT_TRUE(leveltest::HoldKeys(keys));
    RunFrames(frames);
  }

  // Walks right from the start into the pit before the ledge: the player dies there and, behind the fade, stands
  // again at the level's start, the only checkpoint it has touched.
  void DieInThePitAndRespawn() {
    ASSERT_TRUE(leveltest::HoldKeys({"D"}));
    ASSERT_TRUE(RunUntil([] { return player()->CurrentState() == PlayerStateEnum::Dead; }, 600))
        << "still alive at x = " << player()->transform()->position().x;
    ASSERT_TRUE(leveltest::HoldKeys({}));
    EXPECT_NE(::UI::FadeManager::Instance()->FadeState(), ::UI::FadeState::None) << "the death fades the screen";
    ASSERT_NO_FATAL_FAILURE(
        AwaitStill([] { return player()->CurrentState() != PlayerStateEnum::Dead; }, "the player respawned"));
    const LevelStageDirector* director = LevelStageDirector::Current();
    ASSERT_NE(director, nullptr);
    ExpectPlayerAt(*director->StartPoint());
    EXPECT_EQ(player()->CurrentState(), PlayerStateEnum::Idle);
  }

  // Level 0's winning run, replayed until the goal flag opens the result screen.
  void WinLevelZero() {
    const std::vector<leveltest::RunStep> run = leveltest::ReadRun(0);
    ASSERT_FALSE(run.empty());
    const auto won = [] { return ui().GetUI<GameLib::UI::UIBaseAbstract>(UIType::LevelResultUI) != nullptr; };
    for (std::size_t i = 0; i < run.size() && !won(); ++i) {
      ASSERT_NO_FATAL_FAILURE(Hold(run[i].keys, run[i].frames)) << "step " << i;
    }
    ASSERT_TRUE(leveltest::HoldKeys({}));
    ASSERT_TRUE(won()) << "the run ended at x = " << player()->transform()->position().x;
    ASSERT_NO_FATAL_FAILURE(AwaitStill([] { return true; }, "the result screen shown"));
  }

  // The level archive as the save file holds it; nullopt when the file or the entry is missing.
  std::optional<ArchiveNs::LevelArchive> SavedLevelArchive() const {
    const std::filesystem::path file = dataFolder() / "UserSave";
    if (!std::filesystem::exists(file)) return std::nullopt;
    for (const auto& entry : ArchiveNs::ReadArchiveContainer(eng::Files::ReadAllBytes(file)).entries) {
      if (entry.key != ArchiveNs::LevelArchive::descriptor()->full_name()) continue;
      ArchiveNs::LevelArchive archive;
      EXPECT_TRUE(archive.ParseFromString(entry.payload));
      return archive;
    }
    return std::nullopt;
  }

  std::vector<std::string> UnexpectedErrors() const { return flowtest::FadeRefusalsAside(Errors()); }
};

TEST_F(Playthrough, LevelZeroPlayedFromTheStartMenuUnlocksLevelOneForTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  ASSERT_NO_FATAL_FAILURE(EnterLevelZeroFromTheMenu());
  ASSERT_NO_FATAL_FAILURE(DieInThePitAndRespawn());
  ASSERT_NO_FATAL_FAILURE(WinLevelZero());
  const std::optional<ArchiveNs::LevelArchive> saved = SavedLevelArchive();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->unlocklevelindex(), 1);

  Click(ButtonNamed(Screen<GameLib::UI::UIBaseAbstract>(UIType::LevelResultUI), "TitleButton"));
  ASSERT_NO_FATAL_FAILURE(AwaitMainScreen(UIType::StartMenuUI));
  EXPECT_EQ(LevelStageDirector::Current(), nullptr) << "the level is gone";
  EXPECT_EQ(ui().GetUI<GameLib::UI::UIBaseAbstract>(UIType::LevelResultUI), nullptr);

  Restart();
  ASSERT_NO_FATAL_FAILURE(Boot());
  Click(ButtonNamed(Screen<GameLib::UI::UIBaseAbstract>(UIType::StartMenuUI), "StartButton"));
  ASSERT_NO_FATAL_FAILURE(AwaitMainScreen(UIType::HallUI));
  const std::vector<ButtonElement*> tiles = LevelTiles();
  ASSERT_GE(tiles.size(), 3u);
  EXPECT_TRUE(tiles[0]->interactable());
  EXPECT_TRUE(tiles[1]->interactable()) << "level 1 is unlocked";
  EXPECT_FALSE(tiles[2]->interactable());
  EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
