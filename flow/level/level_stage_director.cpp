/*
 * Drives a level from entry to win. Static operations work on one shared ClassState, holding the
 * current director, level number and load handle, while instance operations act on the loaded
 * level's cuts and player. Entering and respawning are queued as runner steps behind a black
 * overlay, so code after Start must not assume they are done. The director makes itself current in
 * OnEnable and steps down in OnDisable.
 */
#include "flow/level/level_stage_director.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "ClientArchive.pb.h"
#include "core/sequence/sequence_runner.h"
#include "data/archive/archive_manager.h"
#include "data/config/tables_module.h"
#include "engine/core/log.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/routine.h"
#include "engine/scene/asset_loader.h"
#include "flow/level/level_flow_gate.h"
#include "player/player_controller.h"
#include "ui/fade/fade_manager.h"
#include "ui/manager/ui_manager.h"

namespace LevelNs {
namespace {

using GameLib::UIManager;
using GameLib::UIType;
using GameLib::Sequence::SequenceRunner;
using UI::FadeManager;
using UI::FadeState;
using UI::FadeType;

struct ClassState {
  eng::Ref<LevelStageDirector> current;
  std::int32_t levelIndex = 0;
  eng::AssetHandle<eng::GameObject> levelResHandle;
};

// The reset hook assigns a fresh ClassState, so a field added to the struct is reset without
// further code.
ClassState& State() {
  static ClassState state;
  static const bool registered = (eng::RegisterResetHook([] { State() = ClassState{}; }), true);
  (void)registered;
  return state;
}

// Null means either that the tables are not loaded or that the level has no row for sub-level 0.
const cfg::LevelConfig* LevelRow(std::int32_t level) {
  const cfg::Tables* tables = GameLib::TablesModule::Tables();
  return tables ? tables->LevelConfigs().Get(level, 0) : nullptr;
}

// Until the overlay is black. A FadeIn refused while another fade was clearing leaves the state to come back to
// None: asking again then keeps the entry from waiting for ever behind a level already destroyed.
eng::Routine WaitForBlack() {
  while (FadeManager::Instance()->FadeState() != FadeState::Black) {
    if (FadeManager::Instance()->FadeState() == FadeState::None) FadeManager::Instance()->FadeIn(FadeType::Normal);
    co_yield nullptr;
  }
}

// Also ends on None, unlike WaitForBlack: if the fade was refused or cleared, the respawn goes
// ahead without a black screen instead of leaving the player dead.
eng::Routine WaitForBlackOrNone() {
  for (;;) {
    const FadeState state = FadeManager::Instance()->FadeState();
    if (state == FadeState::Black || state == FadeState::None) co_return;
    co_yield nullptr;
  }
}

}  // namespace

LevelStageDirector* LevelStageDirector::Current() { return State().current.get(); }
std::int32_t LevelStageDirector::LevelIndex() { return State().levelIndex; }
const eng::AssetHandle<eng::GameObject>& LevelStageDirector::LevelResHandle() { return State().levelResHandle; }

void LevelStageDirector::EnterLevel(std::int32_t levelIndex) {
  if (LevelFlowGate::Busy()) {
    // A second click on a level button while the first one's change runs: expected, so not an error.
    eng::Log::InfoF("EnterLevel {}: another level change is under way; dropped", levelIndex);
    return;
  }
  // Checked before ExitLevel, so an unknown level number leaves the current level in place.
  const cfg::LevelConfig* row = LevelRow(levelIndex);
  if (!row) {
    eng::Log::ErrorF("EnterLevel {}: no level row for sub-level 0", levelIndex);
    return;
  }
  // Copied because the load step runs later and should not depend on the row still being there.
  const std::string path = row->Path;
  ExitLevel();
  // Set before loading starts, so LevelIndex already gives the new level while the screen fades.
  State().levelIndex = levelIndex;

  auto runner = std::make_shared<SequenceRunner>();
  runner->Add([] { FadeManager::Instance()->FadeIn(FadeType::Normal); });
  runner->Add([]() -> eng::RoutinePtr { return eng::MakeShared(WaitForBlack()); });
  runner->Add([]() -> eng::RoutinePtr { return UIManager::Instance()->ReleaseUI(UIType::HallUI); });
  runner->Add([path]() -> eng::RoutinePtr {
    ExitLevel();  // an instance still held would be orphaned by the new handle
    State().levelResHandle = eng::AssetLoader::InstantiateAsync(path);
    // Yielding the handle makes the runner wait for the instance, which keeps the overlay black
    // until the level exists.
    return State().levelResHandle;
  });
  runner->Add([] { FadeManager::Instance()->FadeOut(FadeType::Normal); });
  // Released before loading, so the new level gets a fresh screen instead of the previous level's.
  runner->Add([]() -> eng::RoutinePtr { return UIManager::Instance()->ReleaseUI(UIType::GamingUI); });
  runner->Add([]() -> eng::RoutinePtr { return UIManager::Instance()->LoadUI(UIType::GamingUI); });
  LevelFlowGate::Hold(runner);
  runner->Start();
}

void LevelStageDirector::ExitLevel() {
  eng::AssetHandle<eng::GameObject>& handle = State().levelResHandle;
  if (!handle.IsValid()) return;
  // Releasing an instantiation destroys what it produced.
  eng::AssetLoader::Release(handle);
  // Cleared so that a second call returns early; EnterLevel relies on this, calling ExitLevel once
  // at once and again just before loading.
  handle = {};
}

// Puts the player in the Dead state immediately, but moves it only after the fade. This runner is
// not held by LevelFlowGate, so a level change may start meanwhile; the last step therefore tests
// the director, and Respawn looks up the player again.
void LevelStageDirector::ResetLevel(bool returnToStart) {
  PlayerController* player = PlayerController::Instance();
  if (!player) {
    eng::Log::ErrorF("LevelStageDirector {}: ResetLevel with no player", name());
    return;
  }
  player->EnterState(PlayerStateEnum::Dead, true);
  const eng::Ref<LevelStageDirector> self(this);
  auto runner = std::make_shared<SequenceRunner>();
  runner->Add([] { FadeManager::Instance()->FadeIn(FadeType::Normal); });
  runner->Add([]() -> eng::RoutinePtr { return eng::MakeShared(WaitForBlackOrNone()); });
  runner->Add([self, returnToStart] {
    if (self) self->Respawn(returnToStart);
  });
  runner->Start();
}

void LevelStageDirector::Respawn(bool returnToStart) {
  PlayerController* player = PlayerController::Instance();
  if (!player) return;  // gone meanwhile: the flow that removed it owns the fade
  CheckPoint* target = returnToStart ? nullptr : CheckPoint::Current();
  // Covers both a forced return to the start and a checkpoint that was never touched or no longer
  // exists. With no start point either, the player revives where it is.
  if (!target) target = StartPoint();
  if (target) player->transform()->SetPosition(target->GetPoint()->position());
  // Leaves the Dead state only after the move, so the player does not become active at the place
  // of death.
  player->ExiteCurrentState();
  if (currentCut) currentCut->ResetLevel();
  FadeManager::Instance()->FadeOut(FadeType::Normal);
}

// The unlock only ever rises. Winning level 3 with 2 stored saves max(2, 4) = 4; replaying level 1
// afterwards gives max(4, 2) and keeps 4.
void LevelStageDirector::Win() {
  auto archive = std::make_shared<ArchiveNs::LevelArchive>();
  ArchiveNs::ArchiveManager::LoadData(archive);
  // A table row may carry the largest level number: there is no next level then, and the unlock saturates.
  const bool hasNext = LevelIndex() < std::numeric_limits<std::int32_t>::max();
  // Adding one to the largest int32 would overflow, which is undefined behaviour, so that level
  // keeps its own number.
  const std::int32_t next = hasNext ? LevelIndex() + 1 : LevelIndex();
  archive->set_unlocklevelindex(std::max(archive->unlocklevelindex(), next));
  ArchiveNs::ArchiveManager::SaveData(archive);
  UIManager::Instance()->LoadUI(hasNext && LevelRow(next) ? UIType::LevelResultUI : UIType::EndUI);
}

// Re-entering the current cut does nothing, so its objects are not toggled. A null cut just leaves
// the current one.
void LevelStageDirector::EnterCut(LevelCut* cut) {
  if (cut == currentCut.get()) return;
  ExitCut();
  currentCut = cut;
  if (!cut) return;
  PlayerController* player = PlayerController::Instance();
  // The follow target is set before SetShown activates the camera, so it starts out on the player.
  if (player && cut->cutCamera) cut->cutCamera->follow = player->transform();
  cut->SetShown(true);
}

void LevelStageDirector::EnterCut(std::int32_t index) {
  // The negative test comes first because the cast would turn -1 into a huge index. With three
  // cuts, 0 to 2 pass.
  if (index < 0 || static_cast<std::size_t>(index) >= levelCuts.size()) {
    eng::Log::ErrorF("LevelStageDirector {}: no cut {}", name(), index);
    return;
  }
  EnterCut(levelCuts[static_cast<std::size_t>(index)].get());
}

void LevelStageDirector::ExitCut() {
  if (!currentCut) return;
  currentCut->SetShown(false);
  currentCut.reset();
}

void LevelStageDirector::PlacePlayerToStart() {
  PlayerController* player = PlayerController::Instance();
  CheckPoint* start = StartPoint();
  if (player && start) player->transform()->SetPosition(start->GetPoint()->position());
}

// The tests run left to right, so front() is never called on an empty list.
CheckPoint* LevelStageDirector::StartPoint() const {
  if (levelCuts.empty() || !levelCuts.front() || levelCuts.front()->checkPoints.empty() ||
      !levelCuts.front()->checkPoints.front()) {
    eng::Log::ErrorF("LevelStageDirector {}: the first cut has no checkpoint to start from", name());
    return nullptr;
  }
  return levelCuts.front()->checkPoints.front().get();
}

void LevelStageDirector::OnEnable() {
  ClassState& state = State();
  if (state.current && state.current.get() != this) {
    // A second director removes its own object and leaves the first one current.
    eng::Destroy(gameObject());
    return;
  }
  state.current = this;
}

void LevelStageDirector::OnDisable() {
  // Only the current director clears the slot; a duplicate being disabled must not unseat the real
  // one.
  if (State().current.get() == this) State().current.reset();
}

}  // namespace LevelNs
