#include "engine/render/separate_groups.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {
namespace {

struct Boxed {
  path_cells::Box box;
  std::size_t index;
};

// Union-find over the paths, halving the path to each root as it goes.
class Joins {
 public:
  explicit Joins(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), std::size_t{0}); }

  std::size_t Root(std::size_t i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  // The smaller index stays the root, so a group's root is its first path.
  void Join(std::size_t a, std::size_t b) {
    a = Root(a);
    b = Root(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<std::size_t> parent_;
};

}  // namespace

std::vector<path_cells::Paths> SeparateGroups(const path_cells::Paths& paths) {
  std::vector<Boxed> boxed;
  boxed.reserve(paths.size());
  Joins joins(paths.size());
  std::vector<bool> kept(paths.size(), false);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (paths[i].empty()) continue;
    kept[i] = true;
    const path_cells::Box box = *path_cells::BoundsOf(paths[i]);
    // A box that is not a number meets nothing and cannot be sorted: its path is a group of its own (and one that
    // triangulation skips).
    if (std::isnan(box.minX) || std::isnan(box.minY) || std::isnan(box.maxX) || std::isnan(box.maxY)) continue;
    boxed.push_back({box, i});
  }
  // A sweep along x: each box is tested only against those still open where it starts.
  std::sort(boxed.begin(), boxed.end(), [](const Boxed& a, const Boxed& b) { return a.box.minX < b.box.minX; });
  std::vector<const Boxed*> open;
  for (const Boxed& current : boxed) {
    std::erase_if(open, [&current](const Boxed* other) { return other->box.maxX < current.box.minX; });
    for (const Boxed* other : open) {
      if (other->box.minY <= current.box.maxY && current.box.minY <= other->box.maxY) {
        joins.Join(other->index, current.index);
      }
    }
    open.push_back(&current);
  }
  std::vector<std::vector<std::size_t>> members(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (kept[i]) members[joins.Root(i)].push_back(i);
  }
  std::vector<path_cells::Paths> groups;
  for (const std::vector<std::size_t>& group : members) {
    if (group.empty()) continue;
    path_cells::Paths& out = groups.emplace_back();
    out.reserve(group.size());
    for (const std::size_t i : group) out.push_back(paths[i]);
  }
  return groups;
}

}  // namespace eng
