#pragma once
// A list kept sorted by an integer priority, with the start of each priority's run indexed.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "util/value_equality.h"

namespace GameLib {

template <class T>
class PiorityList {
 public:
  // Binary search on priorities only: an item whose priority is present lands in front of whichever pair of that
  // priority the search meets first, not necessarily at either end of the run.
  void Add(const T& item, std::int32_t priority) {
    int lo = 0;
    int hi = Count() - 1;
    while (lo <= hi) {
      const int mid = lo + (hi - lo) / 2;
      const std::int32_t found = items_[static_cast<std::size_t>(mid)].first;
      if (found == priority) {
        lo = mid;
        break;
      }
      if (found < priority) lo = mid + 1;
      else hi = mid - 1;
    }
    items_.insert(items_.begin() + lo, {priority, item});
    RebuildIndex();
  }

  int Count(std::int32_t priority) const {
    const auto start = piorityStartIndices_.find(priority);
    if (start == piorityStartIndices_.end()) return 0;
    const auto next = std::next(start);
    const int end = next == piorityStartIndices_.end() ? Count() : next->second;
    return end - start->second;
  }
  int Count() const { return static_cast<int>(items_.size()); }
  int TotalCount() const { return Count(); }

  const T& Get(std::int32_t priority, int index) const {
    const auto start = piorityStartIndices_.find(priority);
    if (start == piorityStartIndices_.end()) throw std::out_of_range("Priority does not exist.");
    if (index < 0 || index >= Count(priority)) throw std::out_of_range("Index out of range.");
    return items_[static_cast<std::size_t>(start->second + index)].second;
  }

  // A miss logs and gives the default value.
  T Get(int index) const {
    if (index < 0 || index >= Count()) {
      eng::Log::Error("no item");
      return T{};
    }
    return items_[static_cast<std::size_t>(index)].second;
  }

  void Clear() {
    items_.clear();
    piorityStartIndices_.clear();
  }

  bool Remove(const T& item, std::int32_t priority) {
    return EraseFirst([&](const Entry& e) { return e.first == priority && ValueEquals(e.second, item); });
  }
  bool Remove(const T& target) {
    return EraseFirst([&](const Entry& e) { return ValueEquals(e.second, target); });
  }
  bool Remove(int index) {
    if (index < 0 || index >= Count()) return false;
    items_.erase(items_.begin() + index);
    RebuildIndex();
    return true;
  }

  bool Contains(const T& t) const {
    return std::ranges::any_of(items_, [&](const Entry& e) { return ValueEquals(e.second, t); });
  }

  // The items in ascending priority.
  auto begin() const { return std::ranges::begin(std::views::values(items_)); }
  auto end() const { return std::ranges::end(std::views::values(items_)); }

 private:
  using Entry = std::pair<std::int32_t, T>;

  template <class Match>
  bool EraseFirst(Match match) {
    const auto it = std::ranges::find_if(items_, match);
    if (it == items_.end()) return false;
    items_.erase(it);
    RebuildIndex();
    return true;
  }

  void RebuildIndex() {
    piorityStartIndices_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
      piorityStartIndices_.try_emplace(items_[i].first, static_cast<int>(i));
    }
  }

  std::vector<Entry> items_;
  std::map<std::int32_t, int> piorityStartIndices_;
};

}  // namespace GameLib
