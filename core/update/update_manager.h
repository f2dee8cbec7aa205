#pragma once
// The game's own per-frame dispatcher: one persistent component that takes the engine's frame, physics-step and
// after-frame calls and hands them to the objects registered for each pass, newest registration first.
#include <memory>

#include "core/singleton/singleton_mono.h"
#include "core/update/custom_interval_timers.h"
#include "core/update/i_custom_interval_updater.h"
#include "core/update/i_updateable.h"
#include "core/update/update_list.h"

namespace GameLib {

// Registration comes in two forms: a shared_ptr keeps the object alive while it is registered (step sequences
// rely on this, nothing else holds them), a raw pointer does not (singletons and components registering
// themselves, which must unregister before they go away). Objects are compared by identity.
class UpdateManager : public SingletonMono<UpdateManager> {
 public:
  using CustomUpdateInfo = GameLib::CustomUpdateInfo;

  void AddUpdate(std::shared_ptr<IUpdateable> updateable);
  void AddUpdate(IUpdateable* updateable);
  void RemoveUpdate(const IUpdateable* updateable);

  void AddFixUpdate(std::shared_ptr<IUpdateable> updateable);
  void AddFixUpdate(IUpdateable* updateable);
  void RemoveFixUpdate(const IUpdateable* updateable);

  void AddLateUpdate(std::shared_ptr<IUpdateable> updateable);
  void AddLateUpdate(IUpdateable* updateable);
  void RemoveLateUpdate(const IUpdateable* updateable);

  void AddUpdateCustomInterval(std::shared_ptr<ICustomIntervalUpdater> updater);
  void AddUpdateCustomInterval(ICustomIntervalUpdater* updater);
  void RemoveUpdateCustomInterval(const ICustomIntervalUpdater* updater);
  void UpdateCustomIntervalUpdater(const ICustomIntervalUpdater* updater);

 protected:
  // The per-frame list with the scaled frame time, then the interval timers.
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  UpdateList updates_;
  UpdateList fixedUpdates_;
  UpdateList lateUpdates_;
  CustomIntervalTimers customUpdates_;
};

}  // namespace GameLib
