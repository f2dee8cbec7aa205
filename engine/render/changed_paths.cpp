#include "engine/render/changed_paths.h"

#include <algorithm>

#include "engine/core/math/same_bits.h"

namespace eng {
namespace {

// How far ahead the walk looks for the path it stands on in the other set: a change seldom adds or drops more than
// a few paths at one place. A path moved further is not lost, only counted as changed where it was and where it is.
constexpr std::size_t kLookAhead = 8;

// The index in [from, from + kLookAhead) of `paths` holding exactly `path`, or `paths.size()`. Paths are compared
// bit for bit, as memory: a point that only compares equal (0 and -0) counts as changed, which costs a little
// needless work and never a missed change.
std::size_t FindAhead(const PathsD& paths, std::size_t from, const PathD& path) {
  const std::size_t end = std::min(paths.size(), from + kLookAhead);
  for (std::size_t k = from; k < end; ++k) {
    if (SameBits(paths[k], path)) return k;
  }
  return paths.size();
}

void AppendInFloat(path_cells::Paths& out, PathsD::const_iterator first, PathsD::const_iterator last) {
  for (; first != last; ++first) AppendInFloat(out, *first);
}

}  // namespace

void AppendInFloat(path_cells::Paths& out, const PathD& path) {
  std::vector<Vector2>& points = out.emplace_back();
  points.reserve(path.size());
  for (const PointD& p : path) points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
}

path_cells::Paths ToFloatPaths(const PathsD& paths) {
  path_cells::Paths out;
  out.reserve(paths.size());
  AppendInFloat(out, paths.begin(), paths.end());
  return out;
}

std::vector<path_cells::Box> ChangedBoxesInOrder(const PathsD& before, const PathsD& after) {
  std::vector<path_cells::Box> boxes;
  path_cells::Paths beforeLeft, afterLeft;
  // Closes the stretch gathered so far.
  const auto close = [&] {
    if (beforeLeft.empty() && afterLeft.empty()) return;
    if (const auto box = path_cells::ChangedBox(beforeLeft, afterLeft)) boxes.push_back(*box);
    beforeLeft.clear();
    afterLeft.clear();
  };
  std::size_t i = 0, j = 0;
  const auto at = [](const PathsD& paths, std::size_t k) { return paths.begin() + static_cast<std::ptrdiff_t>(k); };
  while (i < before.size() && j < after.size()) {
    if (SameBits(before[i], after[j])) {
      close();
      ++i;
      ++j;
      continue;
    }
    // Paths added before after[j]'s match, or removed before before[i]'s: whichever resumes the walk sooner.
    const std::size_t added = FindAhead(after, j + 1, before[i]);
    const std::size_t removed = FindAhead(before, i + 1, after[j]);
    if (added < after.size() && (removed == before.size() || added - j <= removed - i)) {
      AppendInFloat(afterLeft, at(after, j), at(after, added));
      j = added;
    } else if (removed < before.size()) {
      AppendInFloat(beforeLeft, at(before, i), at(before, removed));
      i = removed;
    } else {
      AppendInFloat(beforeLeft, at(before, i), at(before, i + 1));
      AppendInFloat(afterLeft, at(after, j), at(after, j + 1));
      ++i;
      ++j;
    }
  }
  AppendInFloat(beforeLeft, at(before, i), before.end());
  AppendInFloat(afterLeft, at(after, j), after.end());
  close();
  return boxes;
}

}  // namespace eng
