#include "engine/geometry/convex_merge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::geometry_detail {
namespace {

using Polygon = std::vector<int>;

// Sine of the angle below which a corner counts as straight.
constexpr double kStraight = 1e-9;

enum class Turn { Left, Straight, Right };

// A reversal (the boundary doubling back on itself) counts as a right turn: it never belongs to a convex piece.
Turn TurnAt(PointD a, PointD b, PointD c) {
  const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
  const double cross = ux * vy - uy * vx;
  const double lengths = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
  if (cross > kStraight * lengths) return Turn::Left;
  if (cross < -kStraight * lengths || ux * vx + uy * vy <= 0.0) return Turn::Right;
  return Turn::Straight;
}

std::uint64_t EdgeKey(int from, int to) {
  return (std::uint64_t{static_cast<std::uint32_t>(from)} << 32) | static_cast<std::uint32_t>(to);
}

struct Corners {
  int left = 0;
  int right = 0;

  void Count(Turn turn, int sign) {
    if (turn == Turn::Left) left += sign;
    if (turn == Turn::Right) right += sign;
  }
};

class Merger {
 public:
  Merger(const Tessellation& tessellation, int maxCorners) : v_(tessellation.vertices), maxCorners_(maxCorners) {
    const auto& corners = tessellation.corners;
    const std::size_t triangles = corners.size() / 3;
    polygons_.reserve(triangles);
    counts_.reserve(triangles);
    owner_.resize(triangles);
    edges_.reserve(corners.size());
    for (std::size_t t = 0; t < triangles; ++t) {
      Polygon& triangle = polygons_.emplace_back(corners.begin() + 3 * t, corners.begin() + 3 * t + 3);
      Corners& count = counts_.emplace_back();
      for (std::size_t k = 0; k < 3; ++k) {
        count.Count(CornerTurn(triangle, k), +1);
        edges_.push_back({EdgeKey(triangle[k], triangle[(k + 1) % 3]), static_cast<int>(t)});
      }
      owner_[t] = static_cast<int>(t);
    }
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.key < b.key; });
  }

  std::vector<Polygon> Run() {
    for (int p = 0; p < static_cast<int>(polygons_.size()); ++p) {
      // Passes until one merges nothing: a merge changes the corners next to it, so earlier refusals may not hold.
      bool merged = true;
      while (merged) {
        merged = false;
        for (std::size_t i = 0; i < polygons_[p].size();) {
          if (TryMerge(p, i)) {
            merged = true;  // edge i is now a new one, from the absorbed neighbour
          } else {
            ++i;
          }
        }
      }
    }
    std::vector<Polygon> result;
    result.reserve(polygons_.size());
    for (std::size_t p = 0; p < polygons_.size(); ++p) {
      if (polygons_[p].empty()) continue;
      Polygon& polygon = result.emplace_back(std::move(polygons_[p]));
      if (counts_[p].left + counts_[p].right < static_cast<int>(polygon.size())) DropStraight(polygon);
    }
    return result;
  }

 private:
  Turn CornerTurn(const Polygon& polygon, std::size_t k) const {
    const std::size_t n = polygon.size();
    return TurnAt(v_[polygon[(k + n - 1) % n]], v_[polygon[k]], v_[polygon[(k + 1) % n]]);
  }

  // Merges the neighbour across edge i of polygon p when the union is convex and within budget. Only the two
  // corners at the ends of the shared edge change, so only they are tested.
  bool TryMerge(int p, std::size_t i) {
    Polygon& poly = polygons_[p];
    const std::size_t n = poly.size();
    const int u = poly[i], w = poly[(i + 1) % n];
    const int neighbour = TriangleWith(w, u);
    if (neighbour < 0) return false;
    const int q = Owner(neighbour);
    if (q == p) return false;
    const Polygon& other = polygons_[q];
    const std::size_t m = other.size();
    std::size_t j = 0;
    while (j < m && other[j] != w) ++j;
    if (j == m || other[(j + 1) % m] != u) return false;

    const PointD& beforeU = v_[poly[(i + n - 1) % n]];
    const PointD& afterW = v_[poly[(i + 2) % n]];
    const PointD& afterU = v_[other[(j + 2) % m]];
    const PointD& beforeW = v_[other[(j + m - 1) % m]];
    const Turn mergedU = TurnAt(beforeU, v_[u], afterU);
    const Turn mergedW = TurnAt(beforeW, v_[w], afterW);
    if (mergedU == Turn::Right || mergedW == Turn::Right) return false;

    Corners count = counts_[p];
    count.left += counts_[q].left;
    count.right += counts_[q].right;
    count.Count(TurnAt(beforeU, v_[u], v_[w]), -1);
    count.Count(TurnAt(v_[u], v_[w], afterW), -1);
    count.Count(TurnAt(beforeW, v_[w], v_[u]), -1);
    count.Count(TurnAt(v_[w], v_[u], afterU), -1);
    count.Count(mergedU, +1);
    count.Count(mergedW, +1);
    if (count.right != 0 || count.left > maxCorners_) return false;

    owner_[q] = p;
    // The neighbour's far side goes between u and w, in place, so edge i becomes the first absorbed edge.
    inserted_.clear();
    for (std::size_t k = 0; k + 2 < m; ++k) inserted_.push_back(other[(j + 2 + k) % m]);
    poly.insert(poly.begin() + static_cast<std::ptrdiff_t>(i + 1), inserted_.begin(), inserted_.end());
    counts_[p] = count;
    polygons_[q].clear();
    return true;
  }

  // The triangle holding the directed edge, or -1.
  int TriangleWith(int from, int to) const {
    const std::uint64_t key = EdgeKey(from, to);
    const auto found =
        std::lower_bound(edges_.begin(), edges_.end(), key, [](const Edge& e, std::uint64_t k) { return e.key < k; });
    return found != edges_.end() && found->key == key ? found->triangle : -1;
  }

  // The polygon a triangle ended up in: polygons keep the index of their first triangle (union-find, path halving).
  int Owner(int triangle) {
    while (owner_[triangle] != triangle) {
      owner_[triangle] = owner_[owner_[triangle]];
      triangle = owner_[triangle];
    }
    return triangle;
  }

  void DropStraight(Polygon& polygon) const {
    straight_.clear();
    for (std::size_t k = 0; k < polygon.size(); ++k) straight_.push_back(CornerTurn(polygon, k) == Turn::Straight);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
      if (!straight_[k]) polygon[kept++] = polygon[k];
    }
    polygon.resize(kept);
  }

  const std::vector<PointD>& v_;
  int maxCorners_;
  std::vector<Polygon> polygons_;
  std::vector<Corners> counts_;
  struct Edge {
    std::uint64_t key;  // directed: from << 32 | to
    int triangle;
  };
  std::vector<Edge> edges_;  // sorted by key; fixed, since a merge only changes owners
  std::vector<int> owner_;
  Polygon inserted_;
  mutable std::vector<bool> straight_;
};

}  // namespace

std::vector<std::vector<int>> MergeConvex(const Tessellation& tessellation, int maxCorners) {
  return Merger(tessellation, maxCorners).Run();
}

}  // namespace eng::geometry_detail
