#include "engine/geometry/ear_clipping.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "engine/geometry/path_validation.h"

namespace eng::geometry_detail {
namespace {

// Clipping ears costs about the square of a path's points; beyond these GLU's sweep is the better deal.
constexpr std::size_t kMaxRingPoints = 256;
constexpr std::size_t kMaxPoints = 1024;
constexpr int kMaxSplits = 8;

double Orient(const PointD& a, const PointD& b, const PointD& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

int Sign(double v) { return (v > 0.0) - (v < 0.0); }

// Whether p, known to lie on the line through a and b, lies on the closed segment between them.
bool WithinSegment(const PointD& a, const PointD& b, const PointD& p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Whether the closed segments ab and cd share a point.
bool Touch(const PointD& a, const PointD& b, const PointD& c, const PointD& d) {
  const int o1 = Sign(Orient(a, b, c)), o2 = Sign(Orient(a, b, d));
  const int o3 = Sign(Orient(c, d, a)), o4 = Sign(Orient(c, d, b));
  if (o1 * o2 < 0 && o3 * o4 < 0) return true;
  return (o1 == 0 && WithinSegment(a, b, c)) || (o2 == 0 && WithinSegment(a, b, d)) ||
         (o3 == 0 && WithinSegment(c, d, a)) || (o4 == 0 && WithinSegment(c, d, b));
}

// Inside or on the boundary of the counter-clockwise triangle abc.
bool InClosedTriangle(const PointD& a, const PointD& b, const PointD& c, const PointD& p) {
  return Orient(a, b, p) >= 0.0 && Orient(b, c, p) >= 0.0 && Orient(c, a, p) >= 0.0;
}

struct Box {
  double minX, minY, maxX, maxY;
  bool Overlaps(const Box& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
};

struct Edge {
  Box box;
  int a, b;  // vertex indices; neighbouring edges of a ring share one
  int ring;
  int position;  // of a in the ring
};

// A ring's points (vertex indices without repeats in a row, turned counter-clockwise once measured) are
// `points[first, first + count)` of the call's flat list.
struct Ring {
  int first, count;
  Box box;
};

// Sets the ring's box and gives twice its signed area.
double Measure(const std::vector<PointD>& v, const std::vector<int>& points, Ring& ring) {
  const PointD& p0 = v[points[ring.first]];
  ring.box = {p0.x, p0.y, p0.x, p0.y};
  double twice = 0.0;
  for (int i = 0; i < ring.count; ++i) {
    const PointD& p = v[points[ring.first + i]];
    const PointD& n = v[points[ring.first + (i + 1 < ring.count ? i + 1 : 0)]];
    twice += p.x * n.y - n.x * p.y;
    ring.box = {std::min(ring.box.minX, p.x), std::min(ring.box.minY, p.y), std::max(ring.box.maxX, p.x),
                std::max(ring.box.maxY, p.y)};
  }
  return twice;
}

// Crossing number of p against a ring that has no point on p.
bool InsideRing(const std::vector<PointD>& v, const std::vector<int>& points, const Ring& ring, const PointD& p) {
  bool inside = false;
  for (int i = 0, j = ring.count - 1; i < ring.count; j = i++) {
    const PointD& a = v[points[ring.first + i]];
    const PointD& b = v[points[ring.first + j]];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Whether the corner at b folds back along the edge into it.
bool FoldsBack(const PointD& a, const PointD& b, const PointD& c) {
  return Orient(a, b, c) == 0.0 && (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) > 0.0;
}

// A ring's points go on the flat list without what encloses nothing and no ear could be cut from: a point repeated
// in a row, and the tip of a zero-width spike, where the path folds back along itself (as cut paths do along a
// cell's side). Neither changes any point's winding number off the path.
void AddPoint(const std::vector<PointD>& v, std::vector<int>& points, int first, int point) {
  const PointD& p = v[point];
  for (;;) {
    const std::size_t held = points.size() - static_cast<std::size_t>(first);
    if (held >= 1 && v[points.back()] == p) return;
    if (held < 2 || !FoldsBack(v[points[points.size() - 2]], v[points.back()], p)) break;
    points.pop_back();
  }
  points.push_back(point);
}

// The same across the ring's end, where its last point meets its first.
void CloseRing(const std::vector<PointD>& v, std::vector<int>& points, int first) {
  const std::size_t start = static_cast<std::size_t>(first);
  while (points.size() - start >= 3) {
    const PointD& last = v[points.back()];
    const PointD& head = v[points[start]];
    if (last == head || FoldsBack(v[points[points.size() - 2]], last, head)) {
      points.pop_back();
    } else if (FoldsBack(last, head, v[points[start + 1]])) {
      points.erase(points.begin() + first);
    } else {
      return;
    }
  }
}

// What the sweep over the edges found.
struct Finding {
  enum class Kind { Clear, Refused, TouchesItself } kind = Kind::Clear;
  // Where a ring touches itself: the position of a point lying on another part of it, and that part: the position of
  // a point at the same place, or the start of the edge running through it.
  int ring = -1, point = -1, other = -1;
  bool onEdge = false;
};

// Where two touching edges of one ring meet: a point of one where a point of the other is, or on the other. Refused
// when neither holds, as when they cross.
Finding WhereTheyMeet(const std::vector<PointD>& v, const Edge& e, const Edge& f, int count) {
  const auto next = [count](int position) { return position + 1 < count ? position + 1 : 0; };
  const auto onEdge = [&v](const Edge& edge, int point) {
    return Orient(v[edge.a], v[edge.b], v[point]) == 0.0 && WithinSegment(v[edge.a], v[edge.b], v[point]);
  };
  const Finding::Kind touch = Finding::Kind::TouchesItself;
  for (const auto& [one, two] : {std::pair{&e, &f}, std::pair{&f, &e}}) {
    for (const int end : {0, 1}) {
      const int point = end == 0 ? one->a : one->b;
      const int position = end == 0 ? one->position : next(one->position);
      if (v[point] == v[two->a]) return {touch, e.ring, position, two->position, false};
      if (v[point] == v[two->b]) return {touch, e.ring, position, next(two->position), false};
      if (onEdge(*two, point)) return {touch, e.ring, position, two->position, true};
    }
  }
  return {Finding::Kind::Refused};
}

// Checks that the rings from `first` to `last` are simple and, when they must lie apart, share no point: no two edges
// meet but neighbours in a ring at their common point. Gives the first thing found against it: a ring touching
// itself where rings may overlap (a split can mend that), or a refusal. Edges are swept in the order of their left
// ends.
Finding SweepEdges(const std::vector<PointD>& v, const std::vector<int>& points, const std::vector<Ring>& rings,
                   std::size_t first, std::size_t last, bool mayOverlap) {
  thread_local std::vector<Edge> edges;
  edges.clear();
  for (std::size_t r = first; r <= last; ++r) {
    const int* ring = points.data() + rings[r].first;
    const int n = rings[r].count;
    for (int i = 0; i < n; ++i) {
      const int from = ring[i], to = ring[i + 1 < n ? i + 1 : 0];
      const PointD& a = v[from];
      const PointD& b = v[to];
      edges.push_back({{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, from, to,
                       static_cast<int>(r), i});
    }
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.box.minX < r.box.minX; });
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Edge& e = edges[i];
    for (std::size_t j = i + 1; j < edges.size() && edges[j].box.minX <= e.box.maxX; ++j) {
      const Edge& f = edges[j];
      if (f.box.minY > e.box.maxY || e.box.minY > f.box.maxY) continue;
      if (e.ring == f.ring && (e.b == f.a || f.b == e.a)) continue;
      if (!Touch(v[e.a], v[e.b], v[f.a], v[f.b])) continue;
      if (e.ring != f.ring || !mayOverlap) return {Finding::Kind::Refused};
      return WhereTheyMeet(v, e, f, rings[e.ring].count);
    }
  }
  return {};
}

// The same over every ring: together when they must lie apart, else each on its own.
Finding SweepEdges(const std::vector<PointD>& v, const std::vector<int>& points, const std::vector<Ring>& rings,
                   bool mayOverlap) {
  if (rings.empty()) return {};
  if (!mayOverlap) return SweepEdges(v, points, rings, 0, rings.size() - 1, mayOverlap);
  for (std::size_t r = 0; r < rings.size(); ++r) {
    if (Finding found = SweepEdges(v, points, rings, r, r, mayOverlap); found.kind != Finding::Kind::Clear) {
      return found;
    }
  }
  return {};
}

// Splits a ring where it touches itself into two that each run from that place around one side: together they have
// the ring's edges (an edge through the point in two halves), so every point off them winds as it did, and each has
// fewer touches. False when a part turns the other way: it is then a hole, which nothing may overlap.
bool SplitAtTouch(const std::vector<PointD>& v, std::vector<int>& points, std::vector<Ring>& rings,
                  const Finding& touch) {
  const int first = rings[touch.ring].first, n = rings[touch.ring].count;
  thread_local std::vector<int> copy;
  copy.assign(points.begin() + first, points.begin() + first + n);
  const int k = touch.point, other = touch.other;
  // Point k on the edge from `other`: one part from the edge's end to k, one from k to the edge's start. Point k
  // where point `other` is: one part from each up to the point before the other.
  const int startA = touch.onEdge ? (other + 1) % n : k, endA = touch.onEdge ? k : (other + n - 1) % n;
  const int startB = touch.onEdge ? k : other, endB = touch.onEdge ? other : (k + n - 1) % n;
  // Each part goes at the end of the list (the whole ring's points stay where they were, unused), without the
  // spikes the split may leave where a part turns back along the edge it was split from.
  const auto add = [&](int start, int end) {
    const int at = static_cast<int>(points.size());
    for (int q = start;; q = (q + 1) % n) {
      AddPoint(v, points, at, copy[q]);
      if (q == end) break;
    }
    CloseRing(v, points, at);
    return Ring{at, static_cast<int>(points.size()) - at, {}};
  };
  rings[touch.ring] = add(startA, endA);
  rings.push_back(add(startB, endB));
  for (const std::size_t r : {static_cast<std::size_t>(touch.ring), rings.size() - 1}) {
    // A part that is left with fewer than three points encloses nothing.
    if (rings[r].count < 3) {
      rings[r].count = 0;
    } else if (Measure(v, points, rings[r]) < 0.0) {
      return false;
    }
  }
  std::erase_if(rings, [](const Ring& ring) { return ring.count == 0; });
  return true;
}

// Ear clipping over one simple counter-clockwise ring, as a linked list of its positions. Cutting an ear off a
// simple polygon leaves a simple polygon, so the ring stays simple throughout and always has an ear while it
// encloses anything. In a simple polygon a triangle that holds any other point holds a reflex one, so only those
// are tested; a corner only ever turns from reflex to convex as ears go.
class EarClipper {
 public:
  // The lists a thread's calls share, so that clipping allocates nothing once they have grown.
  struct Lists {
    std::vector<int> prev, next, reflexPositions;
    std::vector<char> reflex;
  };

  EarClipper(const std::vector<PointD>& v, const int* ring, int count, Lists& lists, std::vector<int>& corners)
      : v_(v), ring_(ring), prev_(lists.prev), next_(lists.next), reflex_(lists.reflex),
        reflexPositions_(lists.reflexPositions), corners_(corners), remaining_(count) {
    prev_.resize(count);
    next_.resize(count);
    reflex_.resize(count);
    reflexPositions_.clear();
    for (int i = 0; i < count; ++i) {
      prev_[i] = i > 0 ? i - 1 : count - 1;
      next_[i] = i + 1 < count ? i + 1 : 0;
    }
    for (int i = 0; i < count; ++i) {
      reflex_[i] = !TurnsLeft(i);
      if (reflex_[i]) reflexPositions_.push_back(i);
    }
  }

  bool Run() {
    int p = 0;
    int tried = 0;  // corners tried in a row without finding an ear
    while (remaining_ >= 3) {
      if (!reflex_[p] && IsEar(p)) {
        const int a = prev_[p], c = next_[p];
        corners_.insert(corners_.end(), {ring_[a], ring_[p], ring_[c]});
        next_[a] = c;
        prev_[c] = a;
        --remaining_;
        for (const int neighbour : {a, c}) {
          if (reflex_[neighbour] && TurnsLeft(neighbour)) {
            reflex_[neighbour] = false;
            std::erase(reflexPositions_, neighbour);
          }
        }
        p = c;
        tried = 0;
        continue;
      }
      p = next_[p];
      if (++tried > remaining_) return RestIsFlat(p);
    }
    return true;
  }

 private:
  const PointD& At(int position) const { return v_[ring_[position]]; }

  bool TurnsLeft(int b) const { return Orient(At(prev_[b]), At(b), At(next_[b])) > 0.0; }

  // The convex corner at b is an ear when no other reflex or straight point of the ring lies in its closed triangle.
  bool IsEar(int b) const {
    const int a = prev_[b], c = next_[b];
    const PointD& pa = At(a);
    const PointD& pb = At(b);
    const PointD& pc = At(c);
    const double minX = std::min({pa.x, pb.x, pc.x}), maxX = std::max({pa.x, pb.x, pc.x});
    const double minY = std::min({pa.y, pb.y, pc.y}), maxY = std::max({pa.y, pb.y, pc.y});
    for (const int q : reflexPositions_) {
      if (q == a || q == c) continue;
      const PointD& p = At(q);
      if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) continue;
      if (InClosedTriangle(pa, pb, pc, p)) return false;
    }
    return true;
  }

  // Straight runs leave corners that turn by nothing; once only those are left, the rest encloses nothing. Rounding
  // can leave a sliver that no test calls an ear: that is a failure, not a finished ring.
  bool RestIsFlat(int start) const {
    double twice = 0.0, scale = 0.0;
    int q = start;
    do {
      const PointD& p = At(q);
      const PointD& n = At(next_[q]);
      twice += p.x * n.y - n.x * p.y;
      scale += std::abs(p.x * n.y) + std::abs(n.x * p.y);
      q = next_[q];
    } while (q != start);
    return std::abs(twice) <= scale * 1e-12;
  }

  const std::vector<PointD>& v_;
  const int* ring_;
  std::vector<int>& prev_;
  std::vector<int>& next_;
  std::vector<char>& reflex_;
  std::vector<int>& reflexPositions_;
  std::vector<int>& corners_;
  int remaining_;
};

}  // namespace

bool EarClipRings(const PathsD& paths, FillRule rule, TriangleCover cover, Tessellation& out) {
  out.vertices.clear();
  out.corners.clear();
  if (rule != FillRule::NonZero && rule != FillRule::EvenOdd) return false;
  bool mayOverlap = rule == FillRule::NonZero && cover == TriangleCover::AtLeastOnce;
  std::size_t total = 0;
  for (const PathD& path : paths) {
    if (ClassifyPath(path, std::numeric_limits<float>::max()) != PathUse::Usable) return false;
    if (path.size() > kMaxRingPoints) return false;
    total += path.size();
  }
  if (total > kMaxPoints) return false;

  thread_local std::vector<int> points;
  thread_local std::vector<Ring> rings;
  points.clear();
  rings.clear();
  bool clockwise = false, counterClockwise = false;
  for (const PathD& path : paths) {
    const int start = static_cast<int>(out.vertices.size());
    const int first = static_cast<int>(points.size());
    out.vertices.insert(out.vertices.end(), path.begin(), path.end());
    for (int i = 0; i < static_cast<int>(path.size()); ++i) AddPoint(out.vertices, points, first, start + i);
    CloseRing(out.vertices, points, first);
    const int count = static_cast<int>(points.size()) - first;
    if (count < 3) {
      points.resize(first);  // encloses nothing
      continue;
    }
    Ring ring{first, count, {}};
    const double twice = Measure(out.vertices, points, ring);
    if (twice < 0.0) std::reverse(points.begin() + first, points.end());
    (twice < 0.0 ? clockwise : counterClockwise) = true;
    rings.push_back(ring);
  }
  if (clockwise && counterClockwise) mayOverlap = false;

  // A ring touching itself (as one cut at a cell's side does where its own point lies on that side) is split there,
  // when rings may overlap; a few times at most, each split sweeping again.
  for (int splits = 0;; ++splits) {
    const Finding found = SweepEdges(out.vertices, points, rings, mayOverlap);
    if (found.kind == Finding::Kind::Clear) break;
    if (found.kind == Finding::Kind::Refused || splits == kMaxSplits) return false;
    if (!SplitAtTouch(out.vertices, points, rings, found)) return false;
  }
  // With no shared point, a ring inside another has every point strictly inside it.
  for (std::size_t i = 0; !mayOverlap && i < rings.size(); ++i) {
    for (std::size_t j = i + 1; j < rings.size(); ++j) {
      if (!rings[i].box.Overlaps(rings[j].box)) continue;
      if (InsideRing(out.vertices, points, rings[i], out.vertices[points[rings[j].first]]) ||
          InsideRing(out.vertices, points, rings[j], out.vertices[points[rings[i].first]])) {
        return false;
      }
    }
  }
  out.corners.reserve(3 * total);
  thread_local EarClipper::Lists lists;
  for (const Ring& ring : rings) {
    if (!EarClipper(out.vertices, points.data() + ring.first, ring.count, lists, out.corners).Run()) return false;
  }
  return true;
}

}  // namespace eng::geometry_detail
