#include "engine/core/math/path_cells.h"

#include "engine/core/math/half_plane_clip.h"
#include "engine/core/math/same_bits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>

namespace eng::path_cells {
namespace {

constexpr double kStepsPerUnit = 100.0;  // the 0.01 steps pieces are rounded to
constexpr double kIndexLimit = 1e9;      // keeps cell indices inside int

Paths ClipAll(const Paths& paths, int axis, float line, int keep) {
  Paths out;
  std::vector<Vector2> cut;
  for (const auto& path : paths) {
    ClipToHalfPlane(path, axis, line, keep, cut);
    if (cut.size() >= 3) out.push_back(cut);
  }
  return out;
}

void Subdivide(const Paths& paths, const Grid& grid, const CellRange& range,
               const std::function<void(int, int, const Paths&)>& emit) {
  if (paths.empty()) return;
  if (range.minX == range.maxX && range.minY == range.maxY) {
    emit(range.minX, range.minY, paths);
    return;
  }
  const int axis = range.maxX - range.minX >= range.maxY - range.minY ? 0 : 1;
  CellRange low = range, high = range;
  if (axis == 0) {
    low.maxX = range.minX + (range.maxX - range.minX) / 2;
    high.minX = low.maxX + 1;
  } else {
    low.maxY = range.minY + (range.maxY - range.minY) / 2;
    high.minY = low.maxY + 1;
  }
  const float line = grid.Line(axis, axis == 0 ? high.minX : high.minY);
  Subdivide(ClipAll(paths, axis, line, -1), grid, low, emit);
  Subdivide(ClipAll(paths, axis, line, +1), grid, high, emit);
}

// An edge's two points as float bits, each point in one word.
struct EdgeKey {
  std::uint64_t from, to;
  auto operator<=>(const EdgeKey&) const = default;
};

// Adding zero folds -0 into 0, so the same point always gives the same key.
std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v + 0.0f); }

std::uint64_t PointBits(const Vector2& p) { return (std::uint64_t{Bits(p.x)} << 32) | Bits(p.y); }
Vector2 FromBits(std::uint64_t bits) {
  return {std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32)),
          std::bit_cast<float>(static_cast<std::uint32_t>(bits))};
}

EdgeKey KeyOf(const Vector2& a, const Vector2& b) { return {PointBits(a), PointBits(b)}; }

void Extend(std::optional<Box>& box, const Vector2& p) {
  if (!box) {
    box = Box{p.x, p.y, p.x, p.y};
    return;
  }
  box->minX = std::min(box->minX, p.x);
  box->minY = std::min(box->minY, p.y);
  box->maxX = std::max(box->maxX, p.x);
  box->maxY = std::max(box->maxY, p.y);
}

}  // namespace

Grid::Grid(Vector2 origin, float size) : size_(size) {
  origin_[0] = std::floor(double{origin.x} * kStepsPerUnit) / kStepsPerUnit;
  origin_[1] = std::floor(double{origin.y} * kStepsPerUnit) / kStepsPerUnit;
}

float Grid::Line(int axis, int index) const { return static_cast<float>(origin_[axis] + size_ * index); }

CellRange Grid::CellsOver(const Box& box) const {
  // Widened a little: a cell too many costs a rebuild, a cell too few would keep a stale piece.
  auto first = [&](float v, int axis) {
    const double cells = std::clamp((double{v} - origin_[axis]) / size_ - 1e-6, -kIndexLimit, kIndexLimit);
    return static_cast<int>(std::ceil(cells)) - 1;
  };
  auto last = [&](float v, int axis) {
    const double cells = std::clamp((double{v} - origin_[axis]) / size_ + 1e-6, -kIndexLimit, kIndexLimit);
    return static_cast<int>(std::floor(cells));
  };
  return {first(box.minX, 0), first(box.minY, 1), last(box.maxX, 0), last(box.maxY, 1)};
}

Box Grid::BoxOf(const CellRange& range) const {
  return {Line(0, range.minX), Line(1, range.minY), Line(0, range.maxX + 1), Line(1, range.maxY + 1)};
}

std::optional<Box> BoundsOf(const Paths& paths) {
  std::optional<Box> box;
  for (const auto& path : paths) {
    for (const Vector2& p : path) Extend(box, p);
  }
  return box;
}

std::optional<Box> BoundsOf(const std::vector<Vector2>& path) {
  std::optional<Box> box;
  for (const Vector2& p : path) Extend(box, p);
  return box;
}

bool SameExactly(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Vector2& p, const Vector2& q) { return p.ExactlyEquals(q); });
}

std::size_t PathHash(const std::vector<Vector2>& path) {
  std::uint64_t h = 1469598103934665603ull;
  for (const Vector2& p : path) h = (h ^ PointBits(p)) * 1099511628211ull;
  return static_cast<std::size_t>(h);
}

Layout LayoutFor(const Paths& paths) {
  Layout layout;
  layout.bounds = BoundsOf(paths);
  std::size_t points = 0;
  for (const auto& path : paths) points += path.size();
  layout.celled = layout.bounds && points >= kCelledPoints;
  if (layout.celled) layout.grid = Grid(Vector2(layout.bounds->minX, layout.bounds->minY), kCellSize);
  return layout;
}

namespace {

// The box around where one path was rewritten into another that keeps its start and its end: the points between the
// run both begin with and the run both end with, and the last and first points of those runs, whose edges into the
// rewritten part changed. The edges that differ form a closed loop through those points, so they lie in the box.
// Nothing when the paths share neither run (a path written from another start, or another path altogether).
std::optional<Box> RewrittenStretch(const std::vector<Vector2>& before, const std::vector<Vector2>& after) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t head = 0;
  while (head < shorter && before[head].ExactlyEquals(after[head])) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail].ExactlyEquals(after[after.size() - 1 - tail])) {
    ++tail;
  }
  if (head == 0 && tail == 0) return std::nullopt;
  std::optional<Box> box;
  for (const auto* path : {&before, &after}) {
    // From the last point of the head to the first of the tail, around the path's end when a run is empty.
    const std::size_t n = path->size();
    for (std::size_t k = head + n - 1; k <= n - tail + n; ++k) Extend(box, (*path)[k % n]);
  }
  return box;
}

}  // namespace

std::optional<Box> ChangedBox(const Paths& before, const Paths& after) {
  // Paths written again as they were cost nothing, wherever they moved in the list; the rest are compared by edges.
  // Most stay where they were, so those are matched in place first, bit for bit as memory, before anything is hashed
  // (a point that is only equal, 0 against -0, leaves its path to the edges, which take the two as one).
  std::vector<bool> beforeMatched(before.size(), false), afterMatched(after.size(), false);
  for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
    if (SameBits(before[i], after[i])) beforeMatched[i] = afterMatched[i] = true;
  }
  std::vector<std::pair<std::size_t, std::size_t>> unmatched;  // hash, index in `before`; sorted
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!beforeMatched[i]) unmatched.emplace_back(PathHash(before[i]), i);
  }
  std::sort(unmatched.begin(), unmatched.end());
  std::vector<std::size_t> changedBefore, changedAfter;
  for (std::size_t j = 0; j < after.size(); ++j) {
    if (afterMatched[j]) continue;
    const auto& path = after[j];
    const std::size_t hash = PathHash(path);
    auto same = std::lower_bound(unmatched.begin(), unmatched.end(), std::pair<std::size_t, std::size_t>{hash, 0});
    for (; same != unmatched.end() && same->first == hash; ++same) {
      if (!beforeMatched[same->second] && SameExactly(before[same->second], path)) break;
    }
    if (same != unmatched.end() && same->first == hash) {
      beforeMatched[same->second] = true;
    } else {
      changedAfter.push_back(j);
    }
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!beforeMatched[i]) changedBefore.push_back(i);
  }
  // One path rewritten in one place, as a local cut rewrites an outline: its edges need no sorting.
  if (changedBefore.size() == 1 && changedAfter.size() == 1) {
    if (auto box = RewrittenStretch(before[changedBefore.front()], after[changedAfter.front()])) return box;
  }
  // The edges of the paths left unmatched, +1 from `before` and -1 from `after`, sorted so equal edges meet.
  std::vector<std::pair<EdgeKey, int>> edges;
  auto count = [&edges](const std::vector<Vector2>& path, int delta) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      edges.emplace_back(KeyOf(path[i], path[(i + 1) % path.size()]), delta);
    }
  };
  for (const std::size_t j : changedAfter) count(after[j], -1);
  for (const std::size_t i : changedBefore) count(before[i], +1);
  std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::optional<Box> box;
  for (std::size_t i = 0; i < edges.size();) {
    int n = 0;
    std::size_t j = i;
    for (; j < edges.size() && edges[j].first == edges[i].first; ++j) n += edges[j].second;
    if (n != 0) {
      Extend(box, FromBits(edges[i].first.from));
      Extend(box, FromBits(edges[i].first.to));
    }
    i = j;
  }
  return box;
}

void ForEachCell(const Paths& paths, const Grid& grid, const CellRange& range,
                 const std::function<void(int cellX, int cellY, const Paths& cut)>& emit) {
  if (range.empty()) return;
  // Paths wholly outside the range are dropped before any cutting: a change usually reaches a few of many.
  const Box area = grid.BoxOf(range);
  Paths near;
  for (const auto& path : paths) {
    if (const std::optional<Box> box = BoundsOf(path); box && Overlaps(*box, area)) near.push_back(path);
  }
  Paths inside = ClipAll(near, 0, area.minX, +1);
  inside = ClipAll(inside, 0, area.maxX, -1);
  inside = ClipAll(inside, 1, area.minY, +1);
  inside = ClipAll(inside, 1, area.maxY, -1);
  Subdivide(inside, grid, range, emit);
}

}  // namespace eng::path_cells
