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
};

// A ring's points (vertex indices without repeats in a row, turned counter-clockwise once measured) are
// `points[first, first + count)` of the call's flat list.
struct Ring {
  int first, count;
  Box box;
};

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

// Whether the corner at b folds back along the edge into it: a zero-width spike, which no ear clipping takes.
bool FoldsBack(const PointD& a, const PointD& b, const PointD& c) {
  return Orient(a, b, c) == 0.0 && (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) > 0.0;
}

// Checks that the rings are simple and, when they must lie apart, share no point: no two edges meet but neighbours in
// a ring at their common point, and those do not fold back. Edges are swept in the order of their left ends.
bool EdgesAllowed(const std::vector<PointD>& v, const std::vector<int>& points, const std::vector<Ring>& rings,
                  RingOverlap overlap) {
  thread_local std::vector<Edge> edges;
  edges.clear();
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const int* ring = points.data() + rings[r].first;
    const int n = rings[r].count;
    for (int i = 0; i < n; ++i) {
      const int from = ring[i], to = ring[i + 1 < n ? i + 1 : 0];
      if (FoldsBack(v[ring[i > 0 ? i - 1 : n - 1]], v[from], v[to])) return false;
      const PointD& a = v[from];
      const PointD& b = v[to];
      edges.push_back({{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, from, to,
                       static_cast<int>(r)});
    }
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.box.minX < r.box.minX; });
  const bool othersMayMeet = overlap == RingOverlap::SameTurn;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Edge& e = edges[i];
    for (std::size_t j = i + 1; j < edges.size() && edges[j].box.minX <= e.box.maxX; ++j) {
      const Edge& f = edges[j];
      if (f.box.minY > e.box.maxY || e.box.minY > f.box.maxY) continue;
      if (e.ring == f.ring ? (e.b == f.a || f.b == e.a) : othersMayMeet) continue;
      if (Touch(v[e.a], v[e.b], v[f.a], v[f.b])) return false;
    }
  }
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

bool EarClipRings(const PathsD& paths, RingOverlap overlap, Tessellation& out) {
  out.vertices.clear();
  out.corners.clear();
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
    for (int i = 0; i < static_cast<int>(path.size()); ++i) {
      if (static_cast<int>(points.size()) == first || out.vertices[points.back()] != path[i]) {
        points.push_back(start + i);
      }
    }
    while (static_cast<int>(points.size()) > first + 1 && out.vertices[points.back()] == out.vertices[points[first]]) {
      points.pop_back();
    }
    const int count = static_cast<int>(points.size()) - first;
    if (count < 3) {
      points.resize(first);  // encloses nothing
      continue;
    }
    const PointD& p0 = out.vertices[points[first]];
    Box box{p0.x, p0.y, p0.x, p0.y};
    double twice = 0.0;
    for (int i = 0; i < count; ++i) {
      const PointD& p = out.vertices[points[first + i]];
      const PointD& n = out.vertices[points[first + (i + 1 < count ? i + 1 : 0)]];
      twice += p.x * n.y - n.x * p.y;
      box = {std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x), std::max(box.maxY, p.y)};
    }
    if (twice < 0.0) std::reverse(points.begin() + first, points.end());
    (twice < 0.0 ? clockwise : counterClockwise) = true;
    rings.push_back({first, count, box});
  }
  if (clockwise && counterClockwise) overlap = RingOverlap::Apart;

  if (!EdgesAllowed(out.vertices, points, rings, overlap)) return false;
  // With no shared point, a ring inside another has every point strictly inside it.
  for (std::size_t i = 0; overlap == RingOverlap::Apart && i < rings.size(); ++i) {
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
