/*
 * Forwards registrations to four separate lists and has three engine callbacks walk them. The
 * raw-pointer overloads wrap their argument in a shared_ptr that owns nothing, so a list holds one
 * kind of entry and removal needs only the address. An object added for two passes sits in two
 * lists and must be removed from both.
 */
#include "core/update/update_manager.h"

#include <utility>

#include "engine/core/time.h"

namespace GameLib {
namespace {

// A shared_ptr that points at the object without owning it.
template <class T>
std::shared_ptr<T> Unowned(T* object) {
  // The aliasing constructor pairs an empty owner with the given address: get() returns the
  // object, but no count is kept and nothing is deleted.
  return std::shared_ptr<T>(std::shared_ptr<T>(), object);
}

}  // namespace

void UpdateManager::AddUpdate(std::shared_ptr<IUpdateable> updateable) { updates_.Add(std::move(updateable)); }
void UpdateManager::AddUpdate(IUpdateable* updateable) { updates_.Add(Unowned(updateable)); }
void UpdateManager::RemoveUpdate(const IUpdateable* updateable) { updates_.Remove(updateable); }

void UpdateManager::AddFixUpdate(std::shared_ptr<IUpdateable> updateable) {
  fixedUpdates_.Add(std::move(updateable));
}
void UpdateManager::AddFixUpdate(IUpdateable* updateable) { fixedUpdates_.Add(Unowned(updateable)); }
void UpdateManager::RemoveFixUpdate(const IUpdateable* updateable) { fixedUpdates_.Remove(updateable); }

void UpdateManager::AddLateUpdate(std::shared_ptr<IUpdateable> updateable) {
  lateUpdates_.Add(std::move(updateable));
}
void UpdateManager::AddLateUpdate(IUpdateable* updateable) { lateUpdates_.Add(Unowned(updateable)); }
void UpdateManager::RemoveLateUpdate(const IUpdateable* updateable) { lateUpdates_.Remove(updateable); }

void UpdateManager::AddUpdateCustomInterval(std::shared_ptr<ICustomIntervalUpdater> updater) {
  customUpdates_.Add(std::move(updater));
}
void UpdateManager::AddUpdateCustomInterval(ICustomIntervalUpdater* updater) {
  customUpdates_.Add(Unowned(updater));
}
void UpdateManager::RemoveUpdateCustomInterval(const ICustomIntervalUpdater* updater) {
  customUpdates_.Remove(updater);
}
void UpdateManager::UpdateCustomIntervalUpdater(const ICustomIntervalUpdater* updater) {
  customUpdates_.RefreshInterval(updater);
}

void UpdateManager::Update() {
  // Read once so that both walks get the same value. An exception leaving the first walk skips the
  // timers for this frame.
  const float deltaTime = eng::Time::deltaTime();
  updates_.Walk(deltaTime);
  customUpdates_.Walk(deltaTime);
}

void UpdateManager::FixedUpdate() { fixedUpdates_.Walk(eng::Time::fixedDeltaTime()); }

void UpdateManager::LateUpdate() { lateUpdates_.Walk(eng::Time::deltaTime()); }

}  // namespace GameLib
