#include "core/update/update_list.h"

#include <algorithm>
#include <utility>

#include "core/update/marked_entries.h"

namespace GameLib {

void UpdateList::Add(std::shared_ptr<IUpdateable> updateable) {
  if (!updateable || Contains(updateable.get())) return;
  entries_.push_back(Entry{std::move(updateable)});
}

void UpdateList::Remove(const IUpdateable* updateable) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [updateable](const Entry& entry) {
    return !entry.removed && entry.target.get() == updateable;
  });
  if (found == entries_.end()) return;
  if (walking_) {
    found->removed = true;
    hasRemoved_ = true;
  } else {
    entries_.erase(found);
  }
}

bool UpdateList::Contains(const IUpdateable* updateable) const {
  return std::any_of(entries_.begin(), entries_.end(), [updateable](const Entry& entry) {
    return !entry.removed && entry.target.get() == updateable;
  });
}

void UpdateList::Walk(float deltaTime) {
  struct EndOfWalk {
    UpdateList& list;
    ~EndOfWalk() {
      list.walking_ = false;
      list.DropRemoved();
    }
  } endOfWalk{*this};
  walking_ = true;

  for (std::size_t index = entries_.size(); index-- > 0;) {
    if (entries_[index].removed) continue;
    // The pointee outlives the call even if the entry is marked or the vector grows meanwhile.
    IUpdateable* target = entries_[index].target.get();
    target->Update(deltaTime);
  }
}

void UpdateList::DropRemoved() {
  if (!hasRemoved_) return;
  hasRemoved_ = false;
  DropMarkedEntries(entries_);
}

}  // namespace GameLib
