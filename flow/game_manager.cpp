/*
 * Runs start-up as one sequence and the return to the title as another. Start-up loads the save
 * data, reapplies the audio settings, loads the modules in order and then opens the start menu if
 * the scene asks for it. ReturnToTitle shares LevelFlowGate with LevelStageDirector::EnterLevel,
 * so the two never overlap.
 */
#include "flow/game_manager.h"

#include <memory>

#include "core/sequence/sequence_runner.h"
#include "data/archive/archive_manager.h"
#include "data/config/tables_module.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/scene/asset_loader.h"
#include "flow/level/level_flow_gate.h"
#include "flow/level/level_stage_director.h"
#include "input/input_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/manager/ui_manager.h"

using GameLib::UIManager;
using GameLib::UIType;
using GameLib::Sequence::SequenceRunner;

void GameManager::Start() {
  // Stored preferences survive between sessions, so the key is removed before any loading step
  // begins.
  eng::PlayerPrefs::DeleteKey(eng::AssetLoader::kRuntimeDataPathKey);
  SequenceRunner::Sequence(eng::MakeShared(InitFirst(this)));
}

// The runner outlives nothing it does not hold: the manager is reached through a weak reference between steps.
eng::Routine GameManager::InitFirst(eng::Ref<GameManager> self) {
  co_yield ArchiveNs::ArchiveManager::LoadManager();
  // Comes after the yield because the archive manager has to finish loading first.
  ArchiveNs::ArchiveManager::LoadUserArchive();
  // The scene's audio manager woke before the file was read: only now are the stored volumes there to use.
  AudioNs::AudioManager::ReloadSettings();
  std::vector<GameLib::IModule*> modules = {GameLib::TablesModule::Instance(), UIManager::Instance(),
                                            InputNs::InputManager::Instance()};
  // The manager may be destroyed during a yield, so it is tested again after each one. Module
  // loading works from the local list and goes on without it.
  if (self) self->initialModules = modules;
  co_yield eng::MakeShared(LoadModules(modules));
  if (self && self->popUI) UIManager::Instance()->LoadUIMainStack(UIType::StartMenuUI, true);
}

// The list is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle once the caller moves on.
eng::Routine GameManager::LoadModules(std::vector<GameLib::IModule*> modules) {
  for (GameLib::IModule* module : modules) co_yield module->Load();
}

void GameManager::ReturnToTitle() {
  if (LevelNs::LevelFlowGate::Busy()) {
    eng::Log::Info("ReturnToTitle: another level change is under way; dropped");
    return;
  }
  auto runner = std::make_shared<SequenceRunner>();
  runner->Add([]() -> eng::RoutinePtr { return UIManager::Instance()->ReleaseAll(); });
  runner->Add([] {
    // Looked up when the step runs, not when the button is pressed, since the level may have gone
    // while the screens were released.
    if (LevelNs::LevelStageDirector* director = LevelNs::LevelStageDirector::Current()) {
      eng::AssetLoader::ReleaseInstance(director->gameObject());
    }
  });
  runner->Add([]() -> eng::RoutinePtr { return UIManager::Instance()->LoadUIMainStack(UIType::StartMenuUI, true); });
  // Registered before it starts, so a request made during its first step already finds the gate
  // busy.
  LevelNs::LevelFlowGate::Hold(runner);
  runner->Start();
}
