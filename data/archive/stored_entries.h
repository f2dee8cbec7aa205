#pragma once
// The stored encoding of each key, in the order of each key's first insertion. Replacing a
// key's bytes keeps its place; nothing is ever removed except by Clear.
#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/archive/archive_container.h"

namespace ArchiveNs {

class StoredEntries {
 public:
  void Set(const std::string& key, std::string payload);
  // Null when the key has no bytes.
  const std::string* Find(const std::string& key) const;
  std::span<const ArchiveEntry> Entries() const { return entries_; }
  void Clear();

 private:
  std::vector<ArchiveEntry> entries_;
  // A damaged file can hold very many entries; the index keeps loading linear.
  std::unordered_map<std::string, std::size_t> indexOf_;
};

}  // namespace ArchiveNs
