#pragma once
// One registration list of UpdateManager, walked newest registration first.
#include <memory>
#include <vector>

#include "core/update/i_updateable.h"

namespace GameLib {

class UpdateList {
 public:
  // Appends unless the object is already registered.
  void Add(std::shared_ptr<IUpdateable> updateable);
  // Removes the first registration of this very object; nothing when absent.
  void Remove(const IUpdateable* updateable);
  bool Contains(const IUpdateable* updateable) const;

  // Calls every object registered when the walk starts, from the newest to the oldest. Objects registered during
  // the walk are behind it and wait for the next one. A removal during the walk only marks the entry, so the
  // indices stay put: no object is called twice or skipped, and a removed object stays alive until its own call
  // has returned. Marked entries are dropped when the walk ends, also when a call throws.
  void Walk(float deltaTime);

 private:
  struct Entry {
    std::shared_ptr<IUpdateable> target;
    bool removed = false;
  };

  void DropRemoved();

  std::vector<Entry> entries_;
  bool walking_ = false;
  bool hasRemoved_ = false;
};

}  // namespace GameLib
