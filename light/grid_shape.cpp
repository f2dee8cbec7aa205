#include "light/grid_shape.h"

#include <algorithm>
#include <cmath>

namespace PolygonNs {
namespace {

// Clipper's own low range: with coordinates within it, a difference of two fits 32 bits and a cross product of two
// differences fits 64.
constexpr double kMaxGrid = 1073741823.0;  // 2^30 - 1

bool HasNaN(const eng::PathD& path) {
  return std::any_of(path.begin(), path.end(), [](eng::PointD p) { return std::isnan(p.x) || std::isnan(p.y); });
}

bool OnGrid(double value, double scale, std::int32_t& out) {
  const double scaled = value * scale;
  if (!(std::abs(scaled) <= kMaxGrid)) return false;  // infinity too
  out = static_cast<std::int32_t>(std::llround(scaled));
  return true;
}

std::int64_t Cross(GridPoint origin, GridPoint a, GridPoint b) {
  return (std::int64_t{a.x} - origin.x) * (std::int64_t{b.y} - origin.y) -
         (std::int64_t{a.y} - origin.y) * (std::int64_t{b.x} - origin.x);
}

int Sign(std::int64_t value) { return (value > 0) - (value < 0); }

// Closed segments: a shared endpoint, a vertex on the other edge or a collinear overlap all count.
bool EdgesMeet(const GridEdge& e, const GridEdge& f) {
  const int d1 = Sign(Cross(f.a, f.b, e.a)), d2 = Sign(Cross(f.a, f.b, e.b));
  const int d3 = Sign(Cross(e.a, e.b, f.a)), d4 = Sign(Cross(e.a, e.b, f.b));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  // A point on the other edge's line lies on the edge itself when it lies in its box.
  return (d1 == 0 && f.box.Contains(e.a)) || (d2 == 0 && f.box.Contains(e.b)) || (d3 == 0 && e.box.Contains(f.a)) ||
         (d4 == 0 && e.box.Contains(f.b));
}

// The edges that may reach `other`, still by minX.
void EdgesNear(const GridShape& shape, const GridBox& other, std::vector<const GridEdge*>& out) {
  out.clear();
  for (const GridEdge& edge : shape.edges) {
    if (edge.box.minX > other.maxX) break;
    if (edge.box.Overlaps(other)) out.push_back(&edge);
  }
}

// Tests `edge` against the other side's open edges, closing those that end before it begins.
bool MeetsOpen(const GridEdge& edge, std::vector<const GridEdge*>& open) {
  for (std::size_t i = 0; i < open.size();) {
    const GridEdge& other = *open[i];
    if (other.box.maxX < edge.box.minX) {
      open[i] = open.back();
      open.pop_back();
      continue;
    }
    if (other.box.Overlaps(edge.box) && EdgesMeet(edge, other)) return true;
    ++i;
  }
  return false;
}

struct SweepScratch {
  std::vector<const GridEdge*> first, second, openFirst, openSecond;
};

// A sweep along x: each edge meets only the other side's edges whose x range it enters.
bool AnyEdgesMeet(const GridShape& a, const GridShape& b) {
  thread_local SweepScratch scratch;
  EdgesNear(a, b.box, scratch.first);
  EdgesNear(b, a.box, scratch.second);
  scratch.openFirst.clear();
  scratch.openSecond.clear();
  const std::vector<const GridEdge*>& first = scratch.first;
  const std::vector<const GridEdge*>& second = scratch.second;
  std::size_t i = 0, j = 0;
  while (i < first.size() || j < second.size()) {
    if (j == second.size() || (i < first.size() && first[i]->box.minX <= second[j]->box.minX)) {
      if (MeetsOpen(*first[i], scratch.openSecond)) return true;
      scratch.openFirst.push_back(first[i++]);
    } else {
      if (MeetsOpen(*second[j], scratch.openFirst)) return true;
      scratch.openSecond.push_back(second[j++]);
    }
  }
  return false;
}

// Non-zero winding number of `p`, which must lie on no edge of `shape`.
int Winding(const GridShape& shape, GridPoint p) {
  int winding = 0;
  for (std::size_t k = 0; k < shape.paths.size(); ++k) {
    if (!shape.pathBoxes[k].Contains(p)) continue;  // a path winds zero around points outside its box
    const std::vector<GridPoint>& path = shape.paths[k];
    GridPoint a = path.back();
    for (const GridPoint b : path) {
      if (a.y <= p.y) {
        if (b.y > p.y && Cross(a, b, p) > 0) ++winding;
      } else if (b.y <= p.y && Cross(a, b, p) < 0) {
        --winding;
      }
      a = b;
    }
  }
  return winding;
}

// With no edges meeting, each path of `shape` lies where `other`'s winding number is constant: one vertex tells.
bool PathsOutside(const GridShape& shape, const GridShape& other) {
  for (std::size_t k = 0; k < shape.paths.size(); ++k) {
    if (shape.pathBoxes[k].Overlaps(other.box) && Winding(other, shape.paths[k].front()) != 0) return false;
  }
  return true;
}

}  // namespace

void GridBox::Grow(GridPoint p) {
  minX = std::min(minX, p.x);
  minY = std::min(minY, p.y);
  maxX = std::max(maxX, p.x);
  maxY = std::max(maxY, p.y);
}

void ToGridShape(const eng::PathsD& paths, double scale, GridShape& out) {
  out.exact = false;
  out.box = {};
  out.pathBoxes.clear();
  out.edges.clear();
  std::size_t count = 0;
  for (const eng::PathD& path : paths) {
    if (path.size() < 3 || HasNaN(path)) continue;  // Clipper skips these
    if (count == out.paths.size()) out.paths.emplace_back();
    std::vector<GridPoint>& target = out.paths[count++];
    target.clear();
    GridBox& box = out.pathBoxes.emplace_back();
    for (const eng::PointD& p : path) {
      GridPoint q;
      if (!OnGrid(p.x, scale, q.x) || !OnGrid(p.y, scale, q.y)) {
        out.paths.resize(count);
        return;
      }
      target.push_back(q);
      box.Grow(q);
    }
    for (std::size_t i = 0; i < target.size(); ++i) {
      GridEdge& edge = out.edges.emplace_back(GridEdge{target[i], target[(i + 1) % target.size()], {}});
      edge.box.Grow(edge.a);
      edge.box.Grow(edge.b);
    }
    out.box.Grow({box.minX, box.minY});
    out.box.Grow({box.maxX, box.maxY});
  }
  out.paths.resize(count);
  // Sorted as keys of minX and index, which move much more cheaply than the edges.
  thread_local std::vector<std::uint64_t> keys;
  thread_local std::vector<GridEdge> sorted;
  keys.clear();
  for (std::size_t i = 0; i < out.edges.size(); ++i) {
    const std::uint32_t minX = static_cast<std::uint32_t>(out.edges[i].box.minX) ^ 0x80000000u;  // order kept
    keys.push_back((std::uint64_t{minX} << 32) | i);
  }
  std::sort(keys.begin(), keys.end());
  sorted.clear();
  for (const std::uint64_t key : keys) sorted.push_back(out.edges[static_cast<std::uint32_t>(key)]);
  out.edges.swap(sorted);
  out.exact = true;
}

bool RegionsApart(const GridShape& first, const GridShape& second) {
  if (!first.exact || !second.exact) return false;
  if (!first.box.Overlaps(second.box)) return true;
  if (AnyEdgesMeet(first, second)) return false;
  // Then no path of the first enters the second's region; were a point in both regions, the piece of the second's
  // region around it would lie wholly in the first's region, and so would the second's paths that bound it.
  return PathsOutside(first, second) && PathsOutside(second, first);
}

}  // namespace PolygonNs
