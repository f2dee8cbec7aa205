#pragma once
// Base of the game's start-up units: a process-wide singleton with a loading routine and lifecycle hooks.
#include "core/module/i_module.h"
#include "core/singleton/singleton.h"
#include "engine/core/routine.h"
#include "engine/scene/asset_handle.h"
#include "engine/scene/asset_loader.h"

namespace GameLib {

// A concrete module derives as `class M : public Module<M>` and overrides Load (and whichever hooks it needs).
// Through IModule: Load returns a routine that runs the module's own Load and then marks the module ready;
// Unload calls Unload and clears the ready flag; Reset calls OnReset; the other operations call the hook of the
// same name.
template <class T>
class Module : public Singleton<T>, public IModule {
 public:
  // True once the routine returned by IModule::Load has ended.
  virtual bool IsReady() const { return isReady_; }

  // Releases the module's asset handle, when it holds a valid one.
  virtual void Unload() {
    if (handle.IsValid()) eng::AssetLoader::Release(handle);
    handle = {};
  }
  virtual void OnGameStart() {}
  virtual void Serialize() {}
  virtual void Deserialize() {}
  virtual void OnReset() {}
  virtual void LoadGameData() {}
  virtual void NewGameData() {}
  virtual void SaveGameData() {}

 protected:
  Module() = default;

  // An asset the module loaded for itself (untyped).
  eng::AssetHandle<eng::Object> handle;

  virtual void SetIsReady(bool ready) { isReady_ = ready; }
  // The module's own loading work; a null routine counts as one empty step.
  virtual eng::RoutinePtr Load() = 0;

 private:
  // A new routine per call. Being a coroutine, it refuses Reset with std::logic_error.
  eng::RoutinePtr DoLoad() final { return eng::MakeShared(LoadingRoutine()); }
  void DoUnload() final {
    Unload();
    SetIsReady(false);
  }
  void DoOnGameStart() final { OnGameStart(); }
  void DoSerialize() final { Serialize(); }
  void DoDeserialize() final { Deserialize(); }
  void DoReset() final { OnReset(); }
  void DoLoadGameData() final { LoadGameData(); }
  void DoNewGameData() final { NewGameData(); }
  void DoSaveGameData() final { SaveGameData(); }

  // The runner finishes the yielded routine before it advances this one again.
  eng::Routine LoadingRoutine() {
    co_yield Load();
    SetIsReady(true);
  }

  bool isReady_ = false;
};

}  // namespace GameLib
