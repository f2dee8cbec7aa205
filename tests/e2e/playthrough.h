#pragma once
// The shipped game played as a player plays it: booted from the start scene, the buttons clicked with the mouse at
// their places on the screen, the player moved with the keyboard or with fingers on the touch controls, the levels
// crossed by replaying their scripted runs. Every screen the run reaches can be kept as a screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClientArchive.pb.h"
#include "data/archive/archive_container.h"
#include "e2e/touch_driver.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_names.h"
#include "engine/input/mouse.h"
#include "engine/physics/collider2d.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_loader.h"
#include "flow/level/check_point.h"
#include "flow/level/level_flow_gate.h"
#include "flow/level/level_stage_director.h"
#include "flow/objects/dead_zone.h"
#include "flow/screens/hall_ui.h"
#include "flow/screens/screens_fixture.h"
#include "levels/scripted_run.h"
#include "player/player_controller.h"
#include "support/headless_fixture.h"
#include "ui/fade/fade_manager.h"
#include "ui/manager/ui_manager.h"
#include "ui/widget/button_element.h"

namespace e2etest {

using GameLib::UIManager;
using GameLib::UIType;
using GameLib::UI::ButtonElement;
using GameLib::UI::UIBaseAbstract;
using LevelNs::LevelStageDirector;

class Playthrough : public testsupport::HeadlessTest {
 protected:
  // The size the screens are laid out for.
  static constexpr int kScreenWidth = 1280;
  static constexpr int kScreenHeight = 720;

  // Sets the keys or fingers of one step of a scripted run; false for a key it cannot play.
  using RunInput = std::function<bool(const std::vector<std::string>&)>;

  static UIManager& ui() { return *UIManager::Instance(); }
  static PlayerController* player() { return PlayerController::Instance(); }

  // No fade running, no fade overlay over the screens and no level entry or exit under way.
  static bool Settled() {
    return ::UI::FadeManager::Instance()->FadeState() == ::UI::FadeState::None &&
           !ui().GetUI<UIBaseAbstract>(UIType::FadeUI) && !LevelNs::LevelFlowGate::Busy();
  }

  static bool Shown(UIType type) { return ui().GetUI<UIBaseAbstract>(type) != nullptr; }

  // Loads the start scene and runs until the start menu is up and still.
  void Boot() {
    eng::Screen::SetSize(kScreenWidth, kScreenHeight);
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

  template <class T = UIBaseAbstract>
  T& Screen(UIType type) {
    T* screen = ui().GetUI<T>(type);
    EXPECT_NE(screen, nullptr) << eng::EnumName(type);
    return *screen;
  }

  // The active button on the object named so under the screen's root.
  static ButtonElement* ButtonNamed(const UIBaseAbstract& screen, const std::string& name) {
    for (ButtonElement* button : screen.gameObject()->GetComponentsInChildren<ButtonElement>()) {
      if (button->gameObject()->name() == name) return button;
    }
    return nullptr;
  }

  // A left click with the mouse over the button's centre, one step a frame: moved there, pressed, released.
  static std::vector<std::function<void()>> ClickSteps(const ButtonElement& button) {
    const eng::Vector2 at = ScreenCentreOf(*button.gameObject());
    return {[at] { eng::Mouse::current().SetPosition(at); },
            [] { eng::Mouse::current().Press(eng::MouseButton::Left); },
            [] { eng::Mouse::current().Release(eng::MouseButton::Left); }};
  }

  void Click(const ButtonElement* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->gameObject()->GetComponentInParent<eng::Canvas>(), nullptr);
    for (const auto& step : ClickSteps(*button)) {
      step();
      RunFrames(1);
    }
  }

  void ClickNamed(UIType screen, const std::string& button) {
    ASSERT_NO_FATAL_FAILURE(Click(ButtonNamed(Screen(screen), button))) << button << " on " << eng::EnumName(screen);
  }

  // The hall's level tiles of the current page, in order.
  std::vector<ButtonElement*> LevelTiles() {
    const ::UI::HallUI& hall = Screen<::UI::HallUI>(UIType::HallUI);
    return hall.levelParent->gameObject()->GetComponentsInChildren<ButtonElement>();
  }

  // From the start menu into the hall, then through the pages with the right arrow to the level's tile, clicked.
  void EnterLevelFromTheHall(int level) {
    ASSERT_NO_FATAL_FAILURE(ClickNamed(UIType::StartMenuUI, "StartButton"));
    ASSERT_NO_FATAL_FAILURE(AwaitMainScreen(UIType::HallUI));
    const ::UI::HallUI& hall = Screen<::UI::HallUI>(UIType::HallUI);
    for (int page = 0; page < level / hall.PerPage(); ++page) {
      ASSERT_NO_FATAL_FAILURE(ClickNamed(UIType::HallUI, "Right"));
      RunFrames(1);  // the previous page's tiles leave at the end of the frame
    }
    const std::vector<ButtonElement*> tiles = LevelTiles();
    const std::size_t tile = static_cast<std::size_t>(level % hall.PerPage());
    ASSERT_LT(tile, tiles.size());
    ASSERT_NO_FATAL_FAILURE(Click(tiles[tile]));
    ASSERT_NO_FATAL_FAILURE(AwaitLevel(level));
  }

  void AwaitLevel(int level) {
    const std::string name = "Level" + std::to_string(level);
    const auto entered = [&name] {
      return LevelStageDirector::Current() && LevelStageDirector::Current()->gameObject()->name() == name;
    };
    ASSERT_NO_FATAL_FAILURE(AwaitStill(entered, name + " entered"));
    EXPECT_EQ(LevelStageDirector::LevelIndex(), level);
    ASSERT_NE(player(), nullptr);
    ASSERT_NE(Director().StartPoint(), nullptr);
    ExpectPlayerAt(*Director().StartPoint());
  }

  static LevelStageDirector& Director() { return *LevelStageDirector::Current(); }

  void ExpectPlayerAt(const LevelNs::CheckPoint& point) {
    ASSERT_NE(player(), nullptr);
    const eng::Vector3 at = player()->transform()->position();
    const eng::Vector3 expected = point.GetPoint()->position();
    EXPECT_NEAR(at.x, expected.x, 0.05f) << point.name();
    EXPECT_NEAR(at.y, expected.y, 0.05f) << point.name();
  }

  // Holds the keys (all others released) for the frames.
  void Hold(const std::vector<std::string>& keys, int frames) {
    ASSERT_TRUE(leveltest::HoldKeys(keys));
    RunFrames(frames);
  }

  static RunInput Keyboard() { return leveltest::HoldKeys; }

  // Replays the level's scripted run frame by frame until `done` holds after a frame (true) or the run ends
  // (false); `eachFrame` runs before every frame. The input is released either way.
  bool PlayRun(int level, const RunInput& input, const std::function<bool()>& done,
               const std::function<void()>& eachFrame = {}) {
    const std::vector<leveltest::RunStep> run = leveltest::ReadRun(level);
    EXPECT_FALSE(run.empty()) << "no scripted run for level " << level;
    bool reached = false;
    for (std::size_t step = 0; step < run.size() && !reached; ++step) {
      EXPECT_TRUE(input(run[step].keys)) << "level " << level << " step " << step;
      for (int frame = 0; frame < run[step].frames && !reached; ++frame) {
        if (eachFrame) eachFrame();
        RunFrames(1);
        reached = done();
      }
    }
    // Released, and applied by a frame: a key pressed again before the release is applied would stay released.
    input({});
    RunFrames(1);
    return reached;
  }

  // The level's run up to its goal flag, which opens the result screen or, after the last level, the end screen.
  void WinLevel(int level, const RunInput& input, const std::function<void()>& eachFrame = {}) {
    const auto won = [] { return Shown(UIType::LevelResultUI) || Shown(UIType::EndUI); };
    ASSERT_TRUE(PlayRun(level, input, won, eachFrame))
        << "level " << level << " run ended at x = " << player()->transform()->position().x;
    ASSERT_NO_FATAL_FAILURE(AwaitStill([] { return true; }, "the level's closing screen shown"));
  }

  // Runs until the player is dead, then until it stands again, alive, at the point it respawns at.
  void AwaitDeathAndRespawn(const std::string& where) {
    ASSERT_TRUE(RunUntil([] { return player()->CurrentState() == PlayerStateEnum::Dead; }, 600))
        << where << ": still alive at x = " << player()->transform()->position().x;
    ASSERT_TRUE(RunUntil([] { return player()->CurrentState() != PlayerStateEnum::Dead; }, 600))
        << where << ": no respawn";
  }

  // The current level's dead zones on the objects of the cut (all of them when the cut is null).
  static std::vector<DeadZone*> DeadZonesOf(const LevelNs::LevelCut* cut) {
    const eng::GameObject* root = cut ? cut->gameObject() : Director().gameObject();
    return root->GetComponentsInChildren<DeadZone>(true);
  }

  // The player set down in the middle of the dead zone, as if it had fallen in.
  static void DropPlayerInto(const DeadZone& zone) {
    player()->transform()->SetPosition(zone.GetComponent<eng::Collider2D>()->bounds().center);
  }

  // The current picture, drawn through SDL's offscreen driver and software renderer only for it, kept in the test's
  // temporary folder as "<name>.png" and, when LUMENFOLD_SCREENSHOT_DIR is set, there too.
  void Screenshot(const std::string& name) {
    if (!display_) display_ = std::make_unique<eng::OffscreenDisplay>(kScreenWidth, kScreenHeight);
    eng::RenderSystem::Current().SetBackend(&display_->backend());
    const std::filesystem::path file = dataFolder() / (name + ".png");
    EXPECT_TRUE(eng::RenderSystem::Current().SaveScreenshot(file)) << name;
    eng::RenderSystem::Current().SetBackend(nullptr);
    if (const char* keep = std::getenv("LUMENFOLD_SCREENSHOT_DIR")) {
      std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }

  // The message of the type as the save file holds it; nullopt when the file or the entry is missing.
  template <class M>
  std::optional<M> Saved() const {
    const std::filesystem::path file = dataFolder() / "UserSave";
    if (!std::filesystem::exists(file)) return std::nullopt;
    for (const auto& entry : ArchiveNs::ReadArchiveContainer(eng::Files::ReadAllBytes(file)).entries) {
      if (entry.key != M::descriptor()->full_name()) continue;
      M message;
      EXPECT_TRUE(message.ParseFromString(entry.payload));
      return message;
    }
    return std::nullopt;
  }

  std::optional<ArchiveNs::LevelArchive> SavedLevelArchive() const { return Saved<ArchiveNs::LevelArchive>(); }

  std::vector<std::string> UnexpectedErrors() const { return flowtest::FadeRefusalsAside(Errors()); }

 private:
  std::unique_ptr<eng::OffscreenDisplay> display_;
};

}  // namespace e2etest
