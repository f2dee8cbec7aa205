#pragma once
// The contract the start-up sequence drives modules through.
#include "engine/core/routine.h"

namespace GameLib {

// The public operations forward to private virtuals. A module class can then give its own hooks the same names
// with another meaning (Module's own Load is the module's loading work, while IModule::Load wraps it), and a
// caller reaches the contract's meaning by going through an IModule.
class IModule {
 public:
  virtual ~IModule() = default;

  eng::RoutinePtr Load() { return DoLoad(); }
  void Unload() { DoUnload(); }
  void OnGameStart() { DoOnGameStart(); }
  void Serialize() { DoSerialize(); }
  void Deserialize() { DoDeserialize(); }
  void Reset() { DoReset(); }
  void LoadGameData() { DoLoadGameData(); }
  void NewGameData() { DoNewGameData(); }
  void SaveGameData() { DoSaveGameData(); }

 private:
  virtual eng::RoutinePtr DoLoad() = 0;
  virtual void DoUnload() = 0;
  virtual void DoOnGameStart() = 0;
  virtual void DoSerialize() = 0;
  virtual void DoDeserialize() = 0;
  virtual void DoReset() = 0;
  virtual void DoLoadGameData() = 0;
  virtual void DoNewGameData() = 0;
  virtual void DoSaveGameData() = 0;
};

}  // namespace GameLib
