#include "engine/geometry/convex_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include <box2d/b2_common.h>

#include "engine/core/log.h"
#include "engine/geometry/tessellator.h"

namespace eng {
namespace {

using geometry_detail::Tessellation;
using Polygon = std::vector<int>;  // vertex indices into the tessellation, counter-clockwise

// Sine of the angle below which a corner counts as straight.
constexpr double kStraight = 1e-9;
// Box2D welds polygon points closer than this (b2PolygonShape::Set), in float.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;

enum class Turn { Left, Straight, Right };

// A reversal (the path doubling back on itself) counts as a right turn: it never belongs to a convex piece.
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

class Merger {
 public:
  Merger(const Tessellation& tessellation, int maxVertices) : v_(tessellation.vertices), maxVertices_(maxVertices) {
    const auto& corners = tessellation.corners;
    polygons_.reserve(corners.size() / 3);
    edges_.reserve(corners.size());
    for (std::size_t t = 0; t < corners.size(); t += 3) {
      const int index = static_cast<int>(polygons_.size());
      polygons_.push_back({corners[t], corners[t + 1], corners[t + 2]});
      for (int k = 0; k < 3; ++k) edges_[EdgeKey(corners[t + k], corners[t + (k + 1) % 3])] = index;
    }
  }

  // Polygons that absorbed others are left with their straight corners; merged-away ones are empty.
  std::vector<Polygon>& Run() {
    for (int p = 0; p < static_cast<int>(polygons_.size()); ++p) {
      while (!polygons_[p].empty() && MergeOnce(p)) {
      }
    }
    return polygons_;
  }

 private:
  // Merges one neighbour across a shared edge into polygon p, when the union is convex and small enough.
  bool MergeOnce(int p) {
    const Polygon& poly = polygons_[p];
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
      const int u = poly[i], w = poly[(i + 1) % n];
      const auto found = edges_.find(EdgeKey(w, u));
      if (found == edges_.end() || found->second == p) continue;
      const int q = found->second;
      if (!BuildCandidate(poly, i, polygons_[q]) || !Acceptable()) continue;
      for (std::size_t k = 0, m = polygons_[q].size(); k < m; ++k) {
        edges_[EdgeKey(polygons_[q][k], polygons_[q][(k + 1) % m])] = p;
      }
      edges_.erase(EdgeKey(u, w));
      edges_.erase(EdgeKey(w, u));
      polygons_[p].swap(candidate_);
      polygons_[q].clear();
      return true;
    }
    return false;
  }

  // candidate_ = poly from the far end of edge i around to its near end, then the other's remaining corners.
  bool BuildCandidate(const Polygon& poly, std::size_t i, const Polygon& other) {
    const std::size_t n = poly.size(), m = other.size();
    const int w = poly[(i + 1) % n];
    std::size_t j = 0;
    while (j < m && other[j] != w) ++j;
    if (j == m || other[(j + 1) % m] != poly[i]) return false;
    candidate_.clear();
    for (std::size_t k = 0; k < n; ++k) candidate_.push_back(poly[(i + 1 + k) % n]);
    for (std::size_t k = 0; k + 2 < m; ++k) candidate_.push_back(other[(j + 2 + k) % m]);
    return true;
  }

  bool Acceptable() {
    const std::size_t count = candidate_.size();
    int corners = 0;
    for (std::size_t k = 0; k < count; ++k) {
      const Turn turn = TurnAt(v_[candidate_[(k + count - 1) % count]], v_[candidate_[k]], v_[candidate_[(k + 1) % count]]);
      if (turn == Turn::Right) return false;
      if (turn == Turn::Left && ++corners > maxVertices_) return false;
    }
    // Neighbours sharing a run of straight edges would meet again further on: the union would not be simple.
    sorted_.assign(candidate_.begin(), candidate_.end());
    std::sort(sorted_.begin(), sorted_.end());
    return std::adjacent_find(sorted_.begin(), sorted_.end()) == sorted_.end();
  }

  const std::vector<PointD>& v_;
  int maxVertices_;
  std::vector<Polygon> polygons_;
  std::unordered_map<std::uint64_t, int> edges_;  // directed edge -> polygon holding it
  Polygon candidate_;
  Polygon sorted_;
};

double TwiceCross(Vector2 a, Vector2 b, Vector2 c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{c.x} - a.x) * (double{b.y} - a.y);
}

// Erases every corner for which isBad(previous, corner, next) holds, re-testing neighbours of erased corners.
template <class T, class IsBad>
void EraseCorners(std::vector<T>& ring, IsBad isBad) {
  std::size_t k = 0, goodInARow = 0;
  while (ring.size() >= 3 && goodInARow < ring.size()) {
    const std::size_t n = ring.size();
    k %= n;
    if (isBad(ring[(k + n - 1) % n], ring[k], ring[(k + 1) % n])) {
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
      goodInARow = 0;
      if (k > 0) --k;
    } else {
      ++k;
      ++goodInARow;
    }
  }
}

float DistanceSquared(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude(); }

// The checks b2PolygonShape::Set and its centroid computation make, so a kept piece always becomes that polygon.
bool Box2DAccepts(const std::vector<Vector2>& piece, double minArea) {
  const std::size_t n = piece.size();
  if (n < 3) return false;
  const float weld = kWeldDistance * kWeldDistance;
  for (std::size_t k = 0; k < n; ++k) {
    if (DistanceSquared(piece[k], piece[(k + 1) % n]) < weld) return false;
  }
  std::size_t distinct = 0;
  for (std::size_t k = 0; k < n; ++k) {
    bool unique = true;
    for (std::size_t j = 0; j < k && unique; ++j) unique = DistanceSquared(piece[k], piece[j]) >= weld;
    distinct += unique ? 1 : 0;
  }
  if (distinct < 3) return false;
  double twice = 0.0;
  for (std::size_t k = 1; k + 1 < n; ++k) twice += TwiceCross(piece[0], piece[k], piece[k + 1]);
  const double area = twice * 0.5;
  return area >= minArea && area > b2_epsilon;
}

}  // namespace

std::vector<std::vector<Vector2>> ConvexPieces(const PathsD& paths, int maxVertices, double minArea, FillRule rule) {
  if (maxVertices < 3) {
    Log::ErrorF("Geometry convex pieces: maxVertices {} is below 3, clamped", maxVertices);
    maxVertices = 3;
  }
  std::vector<std::vector<Vector2>> pieces;
  thread_local Tessellation tessellation;
  if (!geometry_detail::Tessellate(paths, rule, std::numeric_limits<float>::max(), "Geometry convex pieces",
                                   tessellation)) {
    return pieces;
  }
  Merger merger(tessellation, maxVertices);
  const auto& v = tessellation.vertices;
  for (Polygon& polygon : merger.Run()) {
    if (polygon.empty()) continue;
    // Straight corners served adjacency while merging; they are not corners of the piece.
    EraseCorners(polygon, [&v](int a, int b, int c) { return TurnAt(v[a], v[b], v[c]) == Turn::Straight; });
    std::vector<Vector2> piece;
    piece.reserve(polygon.size());
    for (int index : polygon) piece.push_back({static_cast<float>(v[index].x), static_cast<float>(v[index].y)});
    // Rounding to float can flatten or flip a corner that was barely convex in double.
    EraseCorners(piece, [](Vector2 a, Vector2 b, Vector2 c) { return TwiceCross(a, b, c) <= 0.0; });
    if (Box2DAccepts(piece, minArea)) pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace eng
