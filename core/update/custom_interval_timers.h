#pragma once
// The interval timers of UpdateManager: each calls its updater once more than its interval has passed.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/update/i_custom_interval_updater.h"

namespace GameLib {

struct CustomUpdateInfo {
  float currentTimer = 0;  // seconds left until the next call
  float interval = 0;
  std::shared_ptr<ICustomIntervalUpdater> intervalUpdater;
  // Tells this timer apart from others of the same updater when it is looked up again after a call.
  std::uint64_t id = 0;
  bool removed = false;
};

class CustomIntervalTimers {
 public:
  // Appends a timer (no duplicate test) and calls Update at once when the updater asks for a first call.
  void Add(std::shared_ptr<ICustomIntervalUpdater> updater);
  // Removes the first timer of this very updater; nothing when absent.
  void Remove(const ICustomIntervalUpdater* updater);
  // Re-reads the interval of the updater's first timer; its running countdown is kept.
  void RefreshInterval(const ICustomIntervalUpdater* updater);

  // Counts every timer down from the newest to the oldest and calls the due ones. Like UpdateList, removal
  // during the walk only marks the entry and timers added during it wait for the next walk. After a call the
  // timer is found again by its id, so the updater may add or remove timers (its own included) from inside.
  void Walk(float deltaTime);

 private:
  CustomUpdateInfo* FindFirst(const ICustomIntervalUpdater* updater);
  CustomUpdateInfo* FindById(std::uint64_t id);

  std::vector<CustomUpdateInfo> timers_;
  std::uint64_t nextId_ = 1;
  bool walking_ = false;
  bool hasRemoved_ = false;
};

}  // namespace GameLib
