#include "engine/render/changed_paths.h"

#include <algorithm>

namespace eng {
namespace {

// How far ahead the walk looks for the path it stands on in the other set: a change seldom adds or drops more than
// a few paths at one place, and what is not matched here is still matched, wherever it went, by ChangedBox.
constexpr std::size_t kLookAhead = 8;

// The index in [from, from + kLookAhead) of `paths` holding exactly `path`, or `paths.size()`.
std::size_t FindAhead(const path_cells::Paths& paths, std::size_t from, const std::vector<Vector2>& path) {
  const std::size_t end = std::min(paths.size(), from + kLookAhead);
  for (std::size_t k = from; k < end; ++k) {
    if (path_cells::SameExactly(paths[k], path)) return k;
  }
  return paths.size();
}

}  // namespace

std::optional<path_cells::Box> ChangedBoxInOrder(const path_cells::Paths& before, const path_cells::Paths& after) {
  path_cells::Paths beforeLeft, afterLeft;
  std::size_t i = 0, j = 0;
  while (i < before.size() && j < after.size()) {
    if (path_cells::SameExactly(before[i], after[j])) {
      ++i;
      ++j;
      continue;
    }
    // Paths added before after[j]'s match, or removed before before[i]'s: whichever resumes the walk sooner.
    const std::size_t added = FindAhead(after, j + 1, before[i]);
    const std::size_t removed = FindAhead(before, i + 1, after[j]);
    if (added < after.size() && (removed == before.size() || added - j <= removed - i)) {
      afterLeft.insert(afterLeft.end(), after.begin() + static_cast<std::ptrdiff_t>(j),
                       after.begin() + static_cast<std::ptrdiff_t>(added));
      j = added;
    } else if (removed < before.size()) {
      beforeLeft.insert(beforeLeft.end(), before.begin() + static_cast<std::ptrdiff_t>(i),
                        before.begin() + static_cast<std::ptrdiff_t>(removed));
      i = removed;
    } else {
      beforeLeft.push_back(before[i++]);
      afterLeft.push_back(after[j++]);
    }
  }
  beforeLeft.insert(beforeLeft.end(), before.begin() + static_cast<std::ptrdiff_t>(i), before.end());
  afterLeft.insert(afterLeft.end(), after.begin() + static_cast<std::ptrdiff_t>(j), after.end());
  return path_cells::ChangedBox(beforeLeft, afterLeft);
}

}  // namespace eng
