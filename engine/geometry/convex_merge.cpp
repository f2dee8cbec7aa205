#include "engine/geometry/convex_merge.h"

#include <vector>

namespace eng::geometry_detail {
namespace {

// Sine of the angle below which a corner counts as straight.
constexpr double kStraight = 1e-9;

enum class Turn { Left, Straight, Right };

// A reversal (the boundary doubling back on itself) counts as a right turn: it never belongs to a convex piece.
// Squared on both sides, to spare a square root in the merge's innermost test.
inline Turn TurnAt(const PointD& a, const PointD& b, const PointD& c) {
  const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
  const double cross = ux * vy - uy * vx;
  const bool bent = cross * cross > kStraight * kStraight * ((ux * ux + uy * uy) * (vx * vx + vy * vy));
  if (bent && cross > 0.0) return Turn::Left;
  if (bent || ux * vx + uy * vy <= 0.0) return Turn::Right;
  return Turn::Straight;
}

struct Corners {
  int left = 0;
  int right = 0;

  void Count(Turn turn, int sign) {
    if (turn == Turn::Left) left += sign;
    if (turn == Turn::Right) right += sign;
  }
};

// Polygons are rings of corners, linked both ways; a corner is a vertex and the edge leaving it, and keeps both for
// as long as it lives: a merge relinks rings and drops the two corners of the shared edge, so nothing is copied.
// Corner 3t + k starts as corner k of triangle t.
class Merger {
 public:
  // The buffers stay for the next call: a thread merges many small tessellations.
  void Load(const Tessellation& tessellation, int maxCorners) {
    v_ = &tessellation.vertices;
    maxCorners_ = maxCorners;
    const auto& corners = tessellation.corners;
    const std::size_t triangles = corners.size() / 3;
    corners_.resize(triangles * 3);
    polygons_.resize(triangles);
    owner_.resize(triangles);
    for (std::size_t t = 0; t < triangles; ++t) {
      for (int k = 0; k < 3; ++k) {
        Corner& corner = corners_[3 * t + k];
        corner.vertex = corners[3 * t + k];
        corner.next = static_cast<int>(3 * t) + (k + 1) % 3;
        corner.prev = static_cast<int>(3 * t) + (k + 2) % 3;
        corner.twin = -1;
        corner.live = true;
      }
      Ring& ring = polygons_[t];
      ring.head = static_cast<int>(3 * t);
      ring.size = 3;
      ring.count = Corners{};
      for (int k = 0; k < 3; ++k) {
        Corner& corner = corners_[3 * t + k];
        corner.turn = TurnAt(At(corner.prev), At(static_cast<int>(3 * t) + k), At(corner.next));
        ring.count.Count(corner.turn, +1);
      }
      owner_[t] = static_cast<int>(t);
    }
    FindTwins(corners);
  }

  void Run(MergedPolygons& out) {
    for (int p = 0; p < static_cast<int>(polygons_.size()); ++p) {
      // Passes until one merges nothing: a merge changes the corners next to it, so earlier refusals may not hold.
      bool merged = true;
      while (merged && polygons_[p].size > 0) {
        merged = false;
        int at = polygons_[p].head;
        for (int i = 0; i < polygons_[p].size;) {
          if (const int replaced = TryMerge(p, at); replaced >= 0) {
            merged = true;  // the edge here is now a new one, from the absorbed neighbour
            at = replaced;
          } else {
            ++i;
            at = corners_[at].next;
          }
        }
      }
    }
    out.indices.clear();
    out.starts.assign(1, 0);
    for (const Ring& ring : polygons_) {
      if (ring.size == 0) continue;
      int at = ring.head;
      for (int k = 0; k < ring.size; ++k, at = corners_[at].next) {
        if (ring.count.left + ring.count.right == ring.size || corners_[at].turn != Turn::Straight) {
          out.indices.push_back(corners_[at].vertex);
        }
      }
      out.starts.push_back(static_cast<int>(out.indices.size()));
    }
  }

 private:
  struct Corner {
    int vertex = 0;
    int next = 0;
    int prev = 0;
    int twin = -1;  // the corner whose edge is this one's reversed, or -1
    bool live = true;  // on a ring still: a merge drops the corners of the edge it joins across
    Turn turn = Turn::Left;  // between its neighbours on the ring
  };
  struct Ring {
    int head = 0;  // its first triangle's first corner, or the corner that took its place
    int size = 0;  // 0 once merged into another
    Corners count;
  };

  const PointD& At(int corner) const { return (*v_)[corners_[corner].vertex]; }

  // Merges the neighbour across the edge leaving corner `a` of polygon p when the union is convex and within budget,
  // and returns the corner that now leaves a's vertex; -1 when it does not merge. Only the two corners at the ends of
  // the shared edge change, so only they are tested.
  int TryMerge(int p, int a) {
    const int b = corners_[a].twin;  // the same edge, from w to u, in the neighbour
    if (b < 0 || !corners_[b].live) return -1;
    const int q = Owner(b / 3);
    if (q == p) return -1;
    const int w = corners_[a].next;       // w in p
    const int uInQ = corners_[b].next;    // u in the neighbour
    const PointD& u = At(a);
    const PointD& wPoint = At(w);
    const PointD& beforeU = At(corners_[a].prev);
    const PointD& afterW = At(corners_[w].next);
    const PointD& afterU = At(corners_[uInQ].next);
    const PointD& beforeW = At(corners_[b].prev);
    const Turn mergedU = TurnAt(beforeU, u, afterU);
    const Turn mergedW = TurnAt(beforeW, wPoint, afterW);
    if (mergedU == Turn::Right || mergedW == Turn::Right) return -1;

    Ring& ring = polygons_[p];
    Ring& other = polygons_[q];
    Corners count = ring.count;
    count.left += other.count.left;
    count.right += other.count.right;
    for (const int corner : {a, w, b, uInQ}) count.Count(corners_[corner].turn, -1);
    count.Count(mergedU, +1);
    count.Count(mergedW, +1);
    if (count.right != 0 || count.left > maxCorners_) return -1;

    owner_[q] = p;
    // The neighbour's far side goes between u and w: u's corner in the neighbour takes a's place, and the corner
    // before b ends at w in p.
    const int beforeA = corners_[a].prev, beforeB = corners_[b].prev;
    corners_[beforeA].next = uInQ;
    corners_[uInQ].prev = beforeA;
    corners_[beforeB].next = w;
    corners_[w].prev = beforeB;
    corners_[uInQ].turn = mergedU;
    corners_[w].turn = mergedW;
    corners_[a].live = corners_[b].live = false;
    if (ring.head == a) ring.head = uInQ;
    ring.size += other.size - 2;
    ring.count = count;
    other.size = 0;
    return uInQ;
  }

  // Each corner's twin: the directed edges are bucketed by the vertex they leave, and an edge's twin is looked up
  // among those leaving its far end (the first in triangle order, should several match).
  void FindTwins(const std::vector<int>& corners) {
    const std::size_t vertices = v_->size();
    std::vector<int>& first = first_;
    first.assign(vertices + 1, 0);
    for (int from : corners) ++first[static_cast<std::size_t>(from) + 1];
    for (std::size_t k = 0; k < vertices; ++k) first[k + 1] += first[k];
    fill_.assign(first.begin(), first.end() - 1);
    std::vector<int>& leaving = leaving_;
    leaving.resize(corners.size());
    for (std::size_t c = 0; c < corners.size(); ++c) leaving[fill_[corners[c]]++] = static_cast<int>(c);
    for (Corner& corner : corners_) {
      const int from = corner.vertex, to = corners_[corner.next].vertex;
      for (int e = first[to]; e < first[to + 1]; ++e) {
        if (corners_[corners_[leaving[e]].next].vertex == from) {
          corner.twin = leaving[e];
          break;
        }
      }
    }
  }

  // The polygon a triangle ended up in: polygons keep the index of their first triangle (union-find, path halving).
  int Owner(int triangle) {
    while (owner_[triangle] != triangle) {
      owner_[triangle] = owner_[owner_[triangle]];
      triangle = owner_[triangle];
    }
    return triangle;
  }

  const std::vector<PointD>* v_ = nullptr;
  int maxCorners_ = 3;
  std::vector<Corner> corners_;
  std::vector<Ring> polygons_;
  std::vector<int> owner_;
  std::vector<int> first_, fill_, leaving_;  // FindTwins' buckets
};

}  // namespace

void MergeConvex(const Tessellation& tessellation, int maxCorners, MergedPolygons& out) {
  thread_local Merger merger;
  merger.Load(tessellation, maxCorners);
  merger.Run(out);
}

}  // namespace eng::geometry_detail
