// The whole game end to end: every shipped level from the start menu to the end screen, the respawn flows on the
// edges of their fades, a second cut's checkpoint, the touch controls, and a restart on the same data folder. Each
// screen reached is kept as a screenshot ("start_menu", "hall", "in_level", "level_result", "early_end", "end").
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/event/event_manager.h"
#include "data/archive/archive_manager.h"
#include "e2e/playthrough.h"
#include "engine/scene/asset_paths.h"
#include "ui/manager/ui_event.h"

namespace e2etest {
namespace {

using EventManageNs::EventManager;
using GameLib::UIEvent;
using LevelNs::CheckPoint;
using LevelNs::LevelCut;
using ::UI::FadeManager;
using ::UI::FadeState;

bool HasComponent(const nlohmann::json& object, const std::string& type) {
  for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
    if (component.value("type", "") == type) return true;
  }
  return false;
}

bool HoldsComponent(const nlohmann::json& object, const std::string& type) {
  if (HasComponent(object, type)) return true;
  for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) {
    if (HoldsComponent(child, type)) return true;
  }
  return false;
}

// Where a level file has a dead zone under a cut other than its first: {level, cut index}; nullopt when none has.
std::optional<std::pair<int, int>> LaterCutWithADeadZone() {
  for (int level = 0;; ++level) {
    std::ifstream in(eng::AssetPaths::Root() / "levels" / ("level" + std::to_string(level) + ".json"));
    if (!in) return std::nullopt;
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    int cut = 0;
    for (const nlohmann::json& child : root.value("children", nlohmann::json::array())) {
      if (!HasComponent(child, "LevelCut")) continue;
      if (cut > 0 && HoldsComponent(child, "DeadZone")) return std::make_pair(level, cut);
      ++cut;
    }
  }
}

bool IsCheckPointOf(const LevelCut& cut, const CheckPoint* point) {
  const auto isPoint = [point](const eng::Ref<CheckPoint>& candidate) { return candidate.get() == point; };
  return point && std::ranges::any_of(cut.checkPoints, isPoint);
}

class WholeGame : public Playthrough {
 protected:
  static FadeState Fade() { return FadeManager::Instance()->FadeState(); }
  bool OverlayUp() { return world().Find("FadeUI") != nullptr; }

  void TearDown() override {
    touch_.reset();  // its touchscreen goes with the engine
    Playthrough::TearDown();
  }

  // Holds the walk key to the object's side of the player.
  static bool WalkTowards(const eng::Component& target) {
    return leveltest::HoldKeys({target.transform()->position().x > player()->transform()->position().x ? "D" : "A"});
  }

  // Runs until the player dies; the fade state the frame of the death began in.
  FadeState AwaitDeath(const std::string& where) {
    for (int frame = 0; frame < 600; ++frame) {
      const FadeState before = Fade();
      RunFrames(1);
      if (player()->CurrentState() == PlayerStateEnum::Dead) return before;
    }
    ADD_FAILURE() << where << ": still alive at x = " << player()->transform()->position().x;
    return Fade();
  }
  void AwaitRespawnAt(const CheckPoint& point, const std::string& where) {
    ASSERT_TRUE(RunUntil([] { return player()->CurrentState() != PlayerStateEnum::Dead; }, 600)) << where;
    ExpectPlayerAt(point);
  }

  // The touch controls of the in-level screen, driving the player from now on; the knob's finger lands first.
  RunInput Touches() {
    touch_ = std::make_unique<TouchDriver>(*Screen(UIType::GamingUI).gameObject());
    RunFrames(2);
    for (const char* control : {"Knob", "Jump", "Dash", "Light", "Drop"}) {
      EXPECT_TRUE(touch_->Has(control)) << control;
    }
    return [this](const std::vector<std::string>& keys) { return touch_->Hold(keys); };
  }

  // Per frame of a run: the first time the early-end notice is up, it is kept as a picture and closed with a click
  // while the run goes on under it.
  std::function<void()> CloseTheEarlyEndNotice() {
    return [this] {
      if (!closing_.empty()) {
        closing_.front()();
        closing_.pop_front();
        return;
      }
      if (earlyEndSeenAt_ || !Shown(UIType::EndUIEarly)) return;
      earlyEndSeenAt_ = LevelStageDirector::LevelIndex();
      Screenshot("early_end");
      const ButtonElement* close = ButtonNamed(Screen(UIType::EndUIEarly), "CloseButton");
      ASSERT_NE(close, nullptr);
      for (auto& step : ClickSteps(*close)) closing_.push_back(std::move(step));
    };
  }

  std::unique_ptr<TouchDriver> touch_;
  std::deque<std::function<void()>> closing_;
  std::optional<int> earlyEndSeenAt_;
};

TEST_F(WholeGame, ALevelEnteredInTheHallsLoadFrameAndDeathsOnTheEdgesOfTheRespawnFade) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  // In the frame the hall reports its load, its fade overlay still covers the tiles: a listener enters level 0
  // from code, by the first tile's own click.
  std::optional<bool> overlayAtLoad;
  EventManager::AddListener<UIEvent, UIType>(this, UIEvent::OnUILoad, [this, &overlayAtLoad](UIType type) {
    if (type != UIType::HallUI || overlayAtLoad) return;
    overlayAtLoad = OverlayUp();
    const std::vector<ButtonElement*> tiles = LevelTiles();
    ASSERT_FALSE(tiles.empty());
    tiles.front()->Click();
  });
  ASSERT_NO_FATAL_FAILURE(ClickNamed(UIType::StartMenuUI, "StartButton"));
  ASSERT_NO_FATAL_FAILURE(AwaitLevel(0));
  EventManager::RemoveListener(this, UIEvent::OnUILoad);
  ASSERT_TRUE(overlayAtLoad.has_value()) << "the hall loaded";
  EXPECT_TRUE(*overlayAtLoad) << "the overlay is up when the hall reports its load";

  const LevelCut& firstCut = *Director().levelCuts.front();
  const std::vector<DeadZone*> pits = DeadZonesOf(&firstCut);
  ASSERT_FALSE(pits.empty()) << "level 0's first cut has a dead zone";
  ASSERT_TRUE(WalkTowards(*pits.front()));
  EXPECT_EQ(AwaitDeath("walking into the pit"), FadeState::None);
  ASSERT_TRUE(leveltest::HoldKeys({}));
  const CheckPoint* respawnPoint = CheckPoint::Current();
  ASSERT_NE(respawnPoint, nullptr);
  ASSERT_NO_FATAL_FAILURE(AwaitRespawnAt(*respawnPoint, "the first respawn"));
  EXPECT_EQ(Fade(), FadeState::FaddingOut) << "the respawn fades back from black";

  // Back in the pit in the first third of the fade back: the fade cannot turn round then, so the respawn waits for
  // its end and happens in sight.
  DropPlayerInto(*pits.front());
  EXPECT_EQ(AwaitDeath("dropped into the pit while the fade clears"), FadeState::FaddingOut);
  ASSERT_NO_FATAL_FAILURE(AwaitRespawnAt(*respawnPoint, "the respawn in the fade's first third"));
  EXPECT_EQ(Fade(), FadeState::None);

  // And in its tail, the state back to None with the overlay still fading: that overlay turns round to black.
  ASSERT_TRUE(OverlayUp()) << "the overlay still fades back";
  DropPlayerInto(*pits.front());
  EXPECT_EQ(AwaitDeath("dropped into the pit in the fade's tail"), FadeState::None);
  EXPECT_TRUE(OverlayUp());
  ASSERT_TRUE(RunUntil([] { return Fade() == FadeState::Black || player()->CurrentState() != PlayerStateEnum::Dead; }))
      << "the overlay turns round";
  EXPECT_EQ(player()->CurrentState(), PlayerStateEnum::Dead) << "black before the respawn";
  ASSERT_NO_FATAL_FAILURE(AwaitRespawnAt(*respawnPoint, "the respawn in the fade's tail"));
  ASSERT_NO_FATAL_FAILURE(AwaitStill([] { return true; }, "the last respawn's fade over"));
  ExpectPlayerAt(*respawnPoint);
  EXPECT_EQ(player()->CurrentState(), PlayerStateEnum::Idle);

  // The level won with fingers on the touch controls.
  ASSERT_NO_FATAL_FAILURE(WinLevel(0, Touches()));
  EXPECT_TRUE(Shown(UIType::LevelResultUI));
  ASSERT_TRUE(SavedLevelArchive().has_value());
  EXPECT_EQ(SavedLevelArchive()->unlocklevelindex(), 1);
  EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(Errors());
}

TEST_F(WholeGame, TheCheckpointOfALaterCutIsWhereThePlayerRespawnsInIt) {
  const std::optional<std::pair<int, int>> place = LaterCutWithADeadZone();
  ASSERT_TRUE(place.has_value()) << "a shipped level has a dead zone in a cut after its first";
  const auto [level, cutIndex] = *place;
  ASSERT_NO_FATAL_FAILURE(Boot());
  auto unlocked = std::make_shared<ArchiveNs::LevelArchive>();
  unlocked->set_unlocklevelindex(level);
  ASSERT_TRUE(ArchiveNs::ArchiveManager::SaveData(unlocked));
  ASSERT_NO_FATAL_FAILURE(EnterLevelFromTheHall(level));

  ASSERT_GT(Director().levelCuts.size(), static_cast<std::size_t>(cutIndex));
  const LevelCut& cut = *Director().levelCuts[static_cast<std::size_t>(cutIndex)];
  const auto inTheCut = [&cut] {
    return Director().currentCut.get() == &cut && IsCheckPointOf(cut, CheckPoint::Current());
  };
  ASSERT_TRUE(PlayRun(level, Keyboard(), inTheCut)) << "the run reaches " << cut.name() << " and its checkpoint";
  const CheckPoint& point = *CheckPoint::Current();
  ASSERT_NE(cut.cutCamera, nullptr);
  EXPECT_TRUE(cut.cutCamera->gameObject()->activeInHierarchy()) << "the cut's camera shows it";

  const std::vector<DeadZone*> zones = DeadZonesOf(&cut);
  ASSERT_FALSE(zones.empty());
  ASSERT_TRUE(WalkTowards(*zones.front()));
  AwaitDeath("walking into " + zones.front()->name());
  ASSERT_TRUE(leveltest::HoldKeys({}));
  ASSERT_NO_FATAL_FAILURE(AwaitRespawnAt(point, "the respawn in " + cut.name()));
  ASSERT_NO_FATAL_FAILURE(AwaitStill([] { return true; }, "the respawn's fade over"));
  ExpectPlayerAt(point);
  EXPECT_EQ(Director().currentCut.get(), &cut) << "still in the later cut";
  EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(Errors());
}

TEST_F(WholeGame, EveryLevelToTheEndScreenThenARestartKeepsTheUnlocksAndTheEarlyEndSilent) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  Screenshot("start_menu");
  ASSERT_NO_FATAL_FAILURE(ClickNamed(UIType::StartMenuUI, "StartButton"));
  ASSERT_NO_FATAL_FAILURE(AwaitMainScreen(UIType::HallUI));
  Screenshot("hall");
  const int levels = Screen<::UI::HallUI>(UIType::HallUI).maxLevel;
  ASSERT_GE(levels, 2);
  ASSERT_NO_FATAL_FAILURE(Click(LevelTiles().front()));

  for (int level = 0; level < levels; ++level) {
    ASSERT_NO_FATAL_FAILURE(AwaitLevel(level));
    if (level == 0) {
      // The light on, as the player holds it, for the picture.
      ASSERT_NO_FATAL_FAILURE(Hold({"J"}, 1));
      ASSERT_NO_FATAL_FAILURE(Hold({}, 5));
      Screenshot("in_level");
      ASSERT_NO_FATAL_FAILURE(Hold({"J"}, 1));
      ASSERT_NO_FATAL_FAILURE(Hold({}, 5));
    }
    ASSERT_NO_FATAL_FAILURE(WinLevel(level, Keyboard(), CloseTheEarlyEndNotice()));
    ASSERT_TRUE(SavedLevelArchive().has_value());
    EXPECT_EQ(SavedLevelArchive()->unlocklevelindex(), level + 1);
    if (level + 1 < levels) {
      ASSERT_TRUE(Shown(UIType::LevelResultUI)) << "after level " << level;
      if (level == 0) Screenshot("level_result");
      ASSERT_NO_FATAL_FAILURE(ClickNamed(UIType::LevelResultUI, "NextButton"));
    }
  }
  ASSERT_TRUE(Shown(UIType::EndUI)) << "the last level ends the game";
  EXPECT_FALSE(Shown(UIType::LevelResultUI));
  Screenshot("end");
  ASSERT_TRUE(earlyEndSeenAt_.has_value()) << "a level shows the early-end notice";
  EXPECT_FALSE(Shown(UIType::EndUIEarly)) << "closed";
  ASSERT_TRUE(Saved<ArchiveNs::GlobalInfo>().has_value());
  EXPECT_TRUE(Saved<ArchiveNs::GlobalInfo>()->lasttipped());

  ASSERT_NO_FATAL_FAILURE(ClickNamed(UIType::EndUI, "TitleButton"));
  ASSERT_NO_FATAL_FAILURE(AwaitMainScreen(UIType::StartMenuUI));
  EXPECT_EQ(LevelStageDirector::Current(), nullptr);
  EXPECT_FALSE(Shown(UIType::EndUI));

  Restart();
  ASSERT_NO_FATAL_FAILURE(Boot());
  ASSERT_NO_FATAL_FAILURE(EnterLevelFromTheHall(*earlyEndSeenAt_));
  bool noticeShown = false;
  const auto watchForTheNotice = [&noticeShown] { noticeShown = noticeShown || Shown(UIType::EndUIEarly); };
  ASSERT_NO_FATAL_FAILURE(WinLevel(*earlyEndSeenAt_, Keyboard(), watchForTheNotice));
  EXPECT_FALSE(noticeShown) << "the early-end notice shows once per save";
  EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
}  // namespace e2etest
