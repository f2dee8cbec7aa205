#include "core/update/custom_interval_timers.h"

#include <algorithm>
#include <utility>

#include "core/update/marked_entries.h"

namespace GameLib {

void CustomIntervalTimers::Add(std::shared_ptr<ICustomIntervalUpdater> updater) {
  if (!updater) return;
  ICustomIntervalUpdater* target = updater.get();
  const float interval = target->GetInterval();
  timers_.push_back(CustomUpdateInfo{interval, interval, std::move(updater), nextId_++});
  if (target->FirstCall()) target->Update();
}

void CustomIntervalTimers::Remove(const ICustomIntervalUpdater* updater) {
  CustomUpdateInfo* timer = FindFirst(updater);
  if (!timer) return;
  if (walking_) {
    timer->removed = true;
    hasRemoved_ = true;
  } else {
    timers_.erase(timers_.begin() + (timer - timers_.data()));
  }
}

void CustomIntervalTimers::RefreshInterval(const ICustomIntervalUpdater* updater) {
  if (CustomUpdateInfo* timer = FindFirst(updater)) timer->interval = timer->intervalUpdater->GetInterval();
}

void CustomIntervalTimers::Walk(float deltaTime) {
  struct EndOfWalk {
    CustomIntervalTimers& timers;
    ~EndOfWalk() {
      timers.walking_ = false;
      if (!timers.hasRemoved_) return;
      timers.hasRemoved_ = false;
      DropMarkedEntries(timers.timers_);
    }
  } endOfWalk{*this};
  walking_ = true;

  for (std::size_t index = timers_.size(); index-- > 0;) {
    CustomUpdateInfo& timer = timers_[index];
    if (timer.removed) continue;
    const float left = timer.currentTimer - deltaTime;
    if (left >= 0) {
      timer.currentTimer = left;
      continue;
    }
    // The overshoot is dropped: the next countdown starts from the full interval after the call.
    const std::uint64_t id = timer.id;
    timer.intervalUpdater->Update();  // may grow timers_: `timer` is not used past this line
    if (CustomUpdateInfo* again = FindById(id)) again->currentTimer = again->interval;
  }
}

CustomUpdateInfo* CustomIntervalTimers::FindFirst(const ICustomIntervalUpdater* updater) {
  auto found = std::find_if(timers_.begin(), timers_.end(), [updater](const CustomUpdateInfo& timer) {
    return !timer.removed && timer.intervalUpdater.get() == updater;
  });
  return found == timers_.end() ? nullptr : &*found;
}

CustomUpdateInfo* CustomIntervalTimers::FindById(std::uint64_t id) {
  auto found = std::find_if(timers_.begin(), timers_.end(),
                            [id](const CustomUpdateInfo& timer) { return !timer.removed && timer.id == id; });
  return found == timers_.end() ? nullptr : &*found;
}

}  // namespace GameLib
