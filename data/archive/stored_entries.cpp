/*
 * Pairs a vector, which keeps the order, with a map from key to position.
 */
#include "data/archive/stored_entries.h"

#include <utility>

namespace ArchiveNs {

void StoredEntries::Set(const std::string& key, std::string payload) {
  // The size before the push is the new entry's index.
  const auto [place, inserted] = indexOf_.try_emplace(key, entries_.size());
  if (inserted) {
    entries_.push_back({key, std::move(payload)});
  } else {
    entries_[place->second].payload = std::move(payload);
  }
}

const std::string* StoredEntries::Find(const std::string& key) const {
  const auto place = indexOf_.find(key);
  // The pointer is good only until the next Set or Clear.
  return place == indexOf_.end() ? nullptr : &entries_[place->second].payload;
}

void StoredEntries::Clear() {
  entries_.clear();
  indexOf_.clear();
}

}  // namespace ArchiveNs
