/*
 * Decides frame by frame what input a self-playing session gives, and queues it as timed steps.
 * While steps are queued, Act only advances them; otherwise it waits for the screen to settle,
 * then chooses a click or the replay of a level's run. Screen and level state are read anew for
 * each choice, so a click that had no effect is tried again. playing_ links the start of a run to
 * the report of its win.
 */
#include "app/autopilot.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "ClientArchive.pb.h"
#include "app/screen_buttons.h"
#include "data/archive/archive_manager.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/keyboard.h"
#include "flow/level/level_flow_gate.h"
#include "flow/level/level_stage_director.h"
#include "flow/screens/hall_ui.h"
#include "ui/fade/fade_manager.h"
#include "ui/manager/ui_manager.h"
#include "ui/widget/button_element.h"

namespace lumenfold {
namespace {

using GameLib::UIManager;
using GameLib::UIType;

// A screen change under way takes no input worth giving.
bool Settled() {
  return ::UI::FadeManager::Instance()->FadeState() == ::UI::FadeState::None &&
         !UIManager::Instance()->GetUI<GameLib::UI::UIBaseAbstract>(UIType::FadeUI) &&
         !LevelNs::LevelFlowGate::Busy();
}

bool Shown(UIType type) { return UIManager::Instance()->GetUI<GameLib::UI::UIBaseAbstract>(type) != nullptr; }

// A run names keys as their letters ("D"); the keyboard names its controls in lower case ("d").
std::optional<eng::Key> KeyNamed(std::string name) {
  // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
  // hence the unsigned char parameter.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (int k = 0; k < static_cast<int>(eng::Key::Count); ++k) {
    if (eng::Keyboard::current().key(static_cast<eng::Key>(k)).name() == name) return static_cast<eng::Key>(k);
  }
  // For an unknown name Replay leaves out the key but keeps the step's frames.
  return std::nullopt;
}

void ReleaseAllKeys() {
  for (int k = 0; k < static_cast<int>(eng::Key::Count); ++k) {
    if (eng::Keyboard::current().IsPressed(static_cast<eng::Key>(k))) eng::Keyboard::current().Release(static_cast<eng::Key>(k));
  }
}

std::int32_t UnlockedLevel() {
  auto level = std::make_shared<ArchiveNs::LevelArchive>();
  ArchiveNs::ArchiveManager::LoadData(level);
  return level->unlocklevelindex();
}

void Report(const std::string& line) {
  std::printf("autopilot: %s\n", line.c_str());
  // Piped output is buffered in blocks, so without the flush a killed process would lose the line.
  std::fflush(stdout);
}

}  // namespace

Autopilot::Autopilot(std::filesystem::path runs) : runs_(std::move(runs)) {}

void Autopilot::Act(const eng::World& world) {
  // This comes before the Settled test, so a replay keeps its frame timing even through a fade.
  if (!gesture_.empty()) return gesture_.Advance();
  if (!Settled()) return;
  if (patience_ > 0) {
    --patience_;
    return;
  }
  if (Shown(UIType::LevelResultUI) || Shown(UIType::EndUI)) {
    if (playing_) {
      Report("won level " + std::to_string(*playing_));
      // Cleared so that later frames on the same result screen do not report the win again.
      playing_.reset();
    }
    return ClickButton(world, "TitleButton");
  }
  // Tested after the result screens: a result shown while the level's director still exists leads
  // to the title, not to another replay.
  if (LevelNs::LevelStageDirector::Current() != nullptr) {
    // A run that ended without the win (it should not) starts the level's run again from where the player stands.
    return Replay(LevelNs::LevelStageDirector::LevelIndex());
  }
  switch (UIManager::Instance()->GetCurrentMainStack()) {
    case UIType::StartMenuUI:
      if (!reportedSave_) {
        reportedSave_ = true;
        Report("save unlocks level " + std::to_string(UnlockedLevel()));
      }
      return ClickButton(world, "StartButton");
    case UIType::HallUI:
      return ClickNewestLevel();
    default:
      return;
  }
}

void Autopilot::ClickButton(const eng::World& world, const std::string& name) {
  const auto buttons = InteractableButtons(world);
  const auto named =
      std::ranges::find_if(buttons, [&](const auto* button) { return button->gameObject()->name() == name; });
  if (named != buttons.end()) Click(**named);
}

void Autopilot::ClickNewestLevel() {
  const auto* hall = UIManager::Instance()->GetUI<::UI::HallUI>(UIType::HallUI);
  // std::clamp below needs its low bound no higher than its high one, so maxLevel must be at least
  // 1.
  if (hall == nullptr || !hall->levelParent || hall->maxLevel <= 0) return;
  // Once every level is won, the last one again.
  const std::int32_t level = std::clamp(hall->currentUnlock, 0, hall->maxLevel - 1);
  // With 8 tiles a page, level 10 is on page 1 at place 2. Each call queues at most one arrow
  // click; later calls compare the pages again.
  const std::int32_t page = level / hall->PerPage();
  if (page != hall->currentPage) {
    const eng::Ref<GameLib::UI::ButtonElement>& arrow = page > hall->currentPage ? hall->right : hall->left;
    if (arrow) Click(*arrow);
    return;
  }
  const auto tiles = hall->levelParent->gameObject()->GetComponentsInChildren<GameLib::UI::ButtonElement>();
  const auto place = static_cast<std::size_t>(level % hall->PerPage());
  if (place < tiles.size()) Click(*tiles[place]);
}

void Autopilot::Click(const GameLib::UI::ButtonElement& button) {
  eng::Vector2 at;
  if (!ScreenCentre(*button.gameObject(), at)) return;
  gesture_.Click(at);
  // The count starts once the queue is empty and goes down only on settled frames: five calls of
  // Act for the click, then 30 more before the next decision.
  patience_ = 30;
}

void Autopilot::Replay(std::int32_t level) {
  std::ifstream in(runs_ / ("level" + std::to_string(level) + ".json"));
  const nlohmann::json run = nlohmann::json::parse(in, nullptr, false);
  // With exceptions turned off, a missing or malformed file gives a discarded value, which is no
  // array. Nothing is queued then.
  if (!run.is_array()) {
    eng::Log::ErrorF("autopilot: no run for level {} in '{}'", level, runs_.string());
    return;
  }
  playing_ = level;
  // A step waits for the frames of the one before it, less the frame the queue itself takes to move on.
  int held = 1;
  for (const nlohmann::json& step : run) {
    std::vector<eng::Key> keys;
    for (const std::string& name : step.value("keys", std::vector<std::string>{})) {
      if (const auto key = KeyNamed(name)) keys.push_back(*key);
    }
    // A step with wait n runs n + 1 calls after the one before it. For 40 frames the next step
    // waits 39, so the keys stay down for 40.
    gesture_.Then(held - 1, [keys] {
      ReleaseAllKeys();
      for (const eng::Key key : keys) eng::Keyboard::current().Press(key);
    });
    // Zero or negative frames count as 1, which keeps the wait from going below 0.
    held = std::max(1, step.value("frames", 1));
  }
  // Waits out the last step's frames; without it that step's keys would stay down after the run.
  gesture_.Then(held - 1, ReleaseAllKeys);
}

}  // namespace lumenfold
