#include "engine/geometry/convex_pieces.h"

#include <limits>

#include <box2d/b2_common.h>

#include "engine/core/log.h"
#include "engine/geometry/convex_merge.h"
#include "engine/geometry/tessellator.h"

namespace eng {
namespace {

// Box2D welds polygon points closer than this (b2PolygonShape::Set), in float.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// Corners turning by less than this (as a sine) count as straight.
constexpr double kStraightSine = 1e-5;

double TwiceCross(Vector2 a, Vector2 b, Vector2 c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{c.x} - a.x) * (double{b.y} - a.y);
}

float DistanceSquared(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude(); }

// Whether the corner at b turns left by more than kStraightSine.
bool TurnsLeft(Vector2 a, Vector2 b, Vector2 c) {
  const double cross = TwiceCross(a, b, c);
  return cross > 0.0 && cross * cross > kStraightSine * kStraightSine * DistanceSquared(a, b) * DistanceSquared(b, c);
}

// Rounding to float can flatten or flip a corner that was barely convex in double, and points sampled along a
// straight line in floats leave corners that turn by float noise: such corners go, re-testing the neighbours of each
// one removed. Box2D tests a circle against the side of a polygon it is farthest out from, and against that side's
// corner when the centre lies beyond its ends; along sides that are straight but for noise it may pick one two
// corners away and find no contact at all.
void KeepStrictCorners(std::vector<Vector2>& ring) {
  std::size_t k = 0, goodInARow = 0;
  while (ring.size() >= 3 && goodInARow < ring.size()) {
    const std::size_t n = ring.size();
    k %= n;
    if (!TurnsLeft(ring[(k + n - 1) % n], ring[k], ring[(k + 1) % n])) {
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
      goodInARow = 0;
      if (k > 0) --k;
    } else {
      ++k;
      ++goodInARow;
    }
  }
}

// Welds neighbouring points closer than Box2D's weld distance (as b2PolygonShape::Set would), then makes the checks
// Set and its centroid computation make, so a kept piece always becomes that polygon. False drops the piece.
bool WeldForBox2D(std::vector<Vector2>& piece, double minArea) {
  const float weld = kWeldDistance * kWeldDistance;
  std::size_t kept = 0;
  for (const Vector2& p : piece) {
    if (kept == 0 || DistanceSquared(p, piece[kept - 1]) >= weld) piece[kept++] = p;
  }
  piece.resize(kept);
  while (piece.size() > 1 && DistanceSquared(piece.front(), piece.back()) < weld) piece.pop_back();
  if (piece.size() < 3) return false;
  KeepStrictCorners(piece);
  const std::size_t n = piece.size();
  if (n < 3) return false;
  double twice = 0.0;
  for (std::size_t k = 1; k + 1 < n; ++k) twice += TwiceCross(piece[0], piece[k], piece[k + 1]);
  const double area = twice * 0.5;
  return !(area < minArea || area <= b2_epsilon);
}

}  // namespace

std::vector<std::vector<Vector2>> ConvexPieces(const PathsD& paths, int maxVertices, double minArea, FillRule rule) {
  if (maxVertices < 3) {
    Log::ErrorF("Geometry convex pieces: maxVertices {} is below 3, clamped", maxVertices);
    maxVertices = 3;
  }
  std::vector<std::vector<Vector2>> pieces;
  thread_local geometry_detail::Tessellation tessellation;
  if (!geometry_detail::Tessellate(paths, rule, std::numeric_limits<float>::max(), "Geometry convex pieces",
                                   tessellation)) {
    return pieces;
  }
  thread_local geometry_detail::MergedPolygons merged;
  geometry_detail::MergeConvex(tessellation, maxVertices, merged);
  const auto& v = tessellation.vertices;
  std::vector<Vector2> piece;
  for (std::size_t k = 0; k < merged.size(); ++k) {
    piece.clear();
    for (int i = merged.starts[k]; i < merged.starts[k + 1]; ++i) {
      const PointD& p = v[merged.indices[i]];
      piece.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    }
    KeepStrictCorners(piece);
    if (WeldForBox2D(piece, minArea)) pieces.emplace_back(piece);
  }
  return pieces;
}

}  // namespace eng
