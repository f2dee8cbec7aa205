#pragma once
// Registration lists mark entries removed during a walk instead of erasing them; this drops the marked ones.
#include <cstddef>
#include <utility>
#include <vector>

namespace GameLib {

// Entry needs a bool member `removed`. Kept entries stay in order.
template <class Entry>
void DropMarkedEntries(std::vector<Entry>& entries) {
  std::size_t kept = 0;
  for (std::size_t index = 0; index < entries.size(); ++index) {
    if (entries[index].removed) continue;
    if (index != kept) std::swap(entries[kept], entries[index]);
    ++kept;
  }
  // Released one by one with the list already consistent: a destructor may unregister something itself.
  while (!entries.empty() && entries.back().removed) {
    Entry released = std::move(entries.back());
    entries.pop_back();
  }
}

}  // namespace GameLib
