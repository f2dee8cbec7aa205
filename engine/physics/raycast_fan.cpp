// A fan of short rays cast together. Each ray lies along a line through the fan's centre, so a fixture can only be
// hit by the rays whose direction falls within the angle its box spans as seen from the centre, and only if the box
// lies within the fan's reach. Each fixture gathered around the fan is met once: it is given the run of rays its box
// spans, narrowed by a polygon's own corners (found by binary search among the rays' turns), and each of those rays
// tests it exactly as a ray cast alone tests the fixtures of the cells it walks (the same box test, the same shape
// test, the same nearest hit kept per collider). The angle and reach tests only ever keep more than is hit: boxes are
// widened by how far any ray's segment strays from its exact line through the centre, and turns by their rounding.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/box2d_convert.h"
#include "engine/physics/raycast_query.h"

namespace eng {

using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {

// Grows with the angle of (x, y) from the +x axis, in [0, 4): a quarter turn adds 1 at the axes and half a turn adds
// exactly 2 everywhere. As good as atan2 for ordering directions, for a division.
float Turn(float x, float y) {
  if (y >= 0.0f) return x >= 0.0f ? y / (x + y) : 1.0f - x / (-x + y);
  return x < 0.0f ? 2.0f - y / (-x - y) : 3.0f + x / (x - y);
}

// Rounding of a turn, far above float's: a box is given a few more rays, never fewer.
constexpr float kTurnSlack = 1e-4f;
// A box this close to the centre spans nearly half a turn or more: every ray tests it.
constexpr float kCentreClearance = 1e-3f;
// Rays whose segments stray further than this from their lines through the centre are not a fan.
constexpr float kMostStray = 1e-2f;
// Fewer rays are cast one by one: meeting every gathered fixture would cost more than it saves.
constexpr std::size_t kLeastFan = 8;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// The least and greatest turn of the points (relative to the fan's centre) from `first`, counted in `sense`, with
// turns running on past 4 where the points lie across `first`; false when they span half a turn or more (or nearly).
bool SpanOf(std::span<const Vector2> points, Vector2 first, float sense, float& lo, float& hi) {
  float turns[b2_maxPolygonVertices] = {};
  const std::size_t count = std::min<std::size_t>(points.size(), b2_maxPolygonVertices);
  if (count == 0) return false;
  for (std::size_t i = 0; i < count; ++i) turns[i] = Turn(Dot(first, points[i]), sense * Cross(first, points[i]));
  lo = *std::min_element(turns, turns + count);
  hi = *std::max_element(turns, turns + count);
  if (hi - lo > 2.0f) {
    for (std::size_t i = 0; i < count; ++i) turns[i] += turns[i] < 2.0f ? 4.0f : 0.0f;
    lo = *std::min_element(turns, turns + count);
    hi = *std::max_element(turns, turns + count);
  }
  return hi - lo < 2.0f - kTurnSlack;
}

}  // namespace

bool RaycastQuery::GatherForFan(const b2World& world, std::uint64_t revision, Vector2 centre, const b2AABB& bounds,
                                float reach) {
  if (!candidates_.Covers(revision, bounds)) {
    const b2Vec2 at = ToB2(centre);
    candidates_.Gather(world, revision, BoxAround(at, at, std::max(reach, kLeastReach) + kAreaMargin));
  }
  return candidates_.Covers(revision, bounds);
}

void RaycastQuery::RunFan(const b2World& world, std::uint64_t revision, Vector2 centre, std::span<const FanRay> rays,
                          int layerMask) {
  if (rays.size() >= kLeastFan) {
    if (FanMemo* memo = FindFan(centre, rays, layerMask); memo && ReplayFan(*memo, world, revision, rays)) return;
    if (CastFan(world, revision, centre, rays, layerMask)) return KeepFan(centre, rays, layerMask);
  }
  for (const FanRay& ray : rays) {
    *ray.count = Run(world, revision, ray.origin, ray.direction, ray.length, ray.askedDistance, layerMask, ray.results,
                     ray.capacity);
  }
}

bool RaycastQuery::CastFan(const b2World& world, std::uint64_t revision, Vector2 centre, std::span<const FanRay> rays,
                           int layerMask) {
  if (rays.empty()) return true;
  // The rays' turns from the first one's direction, counted the way they turn; how far their segments stray from
  // their lines through the centre; the distances along those lines the fan covers.
  const Vector2 first = rays.front().direction;
  float sense = 1.0f;
  for (const FanRay& ray : rays) {
    if (const float side = Cross(first, ray.direction); side != 0.0f) {
      sense = side > 0.0f ? 1.0f : -1.0f;
      break;
    }
  }
  fanSegments_.clear();
  fanTurns_.clear();
  float stray = 0.0f, nearest = std::numeric_limits<float>::infinity(), farthest = 0.0f, reach = 0.0f;
  // Around every segment, and around the rays' starts.
  b2AABB bounds = BoxAround(ToB2(rays.front().origin), ToB2(rays.front().origin), kOriginProbe);
  b2AABB starts = BoxAround(ToB2(rays.front().origin), ToB2(rays.front().origin), RayCandidates::kSlack);
  for (const FanRay& ray : rays) {
    if (!(ray.length <= kShortRay)) return false;
    const float along = Dot(ray.origin - centre, ray.direction);
    const auto segment = Segment(ray.origin, ray.direction, ray.length);
    const Vector2 from = FromB2(segment.first) - centre, to = FromB2(segment.second) - centre;
    stray = std::max({stray, std::abs(Cross(from, ray.direction)), std::abs(Cross(to, ray.direction))});
    if (!(along >= 0.0f) || !(stray <= kMostStray)) return false;
    const float turn = Turn(Dot(first, ray.direction), sense * Cross(first, ray.direction));
    if (!fanTurns_.empty() && !(turn >= fanTurns_.back())) return false;
    fanTurns_.push_back(turn);
    fanSegments_.push_back(segment);
    nearest = std::min(nearest, along);
    farthest = std::max(farthest, along + ray.length);
    reach = std::max({reach, from.magnitude(), to.magnitude()});
    bounds.Combine(BoxAround(segment.first, segment.second, kOriginProbe));
    starts.Combine(BoxAround(segment.first, segment.first, RayCandidates::kSlack));
  }
  if (!GatherForFan(world, revision, centre, bounds, reach)) return false;

  verdicts_.clear();
  layerMask_ = layerMask;
  // The rays start on a short arc: only the few fixtures whose boxes meet it can hold a start.
  fanStarters_.clear();
  for (const RayCandidates::Candidate& candidate : candidates_.all()) {
    if (b2TestOverlap(candidate.box, starts)) fanStarters_.push_back(&candidate);
  }
  fanHits_.resize(std::max(fanHits_.size(), rays.size()));
  for (std::size_t i = 0; i < rays.size(); ++i) {
    fanHits_[i].clear();
    RecordStartInside(fanHits_[i], fanStarters_, fanSegments_[i].first, rays[i].origin, rays[i].direction,
                      rays[i].length);
  }

  // Each candidate within reach, tested by the runs of rays its box (or polygon) spans.
  const float widen = stray + RayCandidates::kSlack;
  // Rounding may put a segment's start a stray's length behind the centre.
  const float clearance = std::max(kCentreClearance, 2.0f * stray);
  const std::vector<RayCandidates::Candidate>& candidates = candidates_.all();
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    // A collider the cast skips costs no test at all (see CastShort).
    Collider2D* collider = nullptr;
    if (!Accepts(candidates[k].fixture, collider)) continue;
    const b2AABB& box = candidates[k].box;
    const Vector2 low = Vector2(box.lowerBound.x - widen, box.lowerBound.y - widen) - centre;
    const Vector2 high = Vector2(box.upperBound.x + widen, box.upperBound.y + widen) - centre;
    const Vector2 gap(std::max({low.x, -high.x, 0.0f}), std::max({low.y, -high.y, 0.0f}));
    const float near = gap.magnitude();
    const float far = Vector2(std::max(-low.x, high.x), std::max(-low.y, high.y)).magnitude();
    if (near > farthest + widen || far < nearest - widen) continue;
    // Each ray of the run tests the candidate as a ray cast alone would.
    const auto meet = [&](int firstRay, int endRay) {
      for (int i = firstRay; i < endRay; ++i) {
        const auto& [from, to] = fanSegments_[static_cast<std::size_t>(i)];
        if (!((to - from).LengthSquared() > 0.0f)) continue;
        float enter = 0.0f;
        if (!RayCandidates::Meets(box, from, to, enter)) continue;
        TestCrossing(fanHits_[static_cast<std::size_t>(i)], candidates[k], collider, enter, from, to,
                     rays[static_cast<std::size_t>(i)].length);
      }
    };
    const int all = static_cast<int>(rays.size());
    if (near <= clearance) {
      meet(0, all);
      continue;
    }
    const Vector2 corners[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
    float lo = 0.0f, hi = 0.0f;
    if (!SpanOf(corners, first, sense, lo, hi)) {
      meet(0, all);
      continue;
    }
    // A polygon spans less than its box: its own corners narrow the run, widened by the angle a segment's stray
    // makes at this distance.
    const b2Fixture& fixture = *candidates[k].fixture;
    if (fixture.GetType() == b2Shape::e_polygon) {
      const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
      const b2Transform& placed = fixture.GetBody()->GetTransform();
      Vector2 points[b2_maxPolygonVertices];
      for (int v = 0; v < polygon.m_count; ++v) points[v] = FromB2(b2Mul(placed, polygon.m_vertices[v])) - centre;
      float polygonLo = 0.0f, polygonHi = 0.0f;
      if (SpanOf(std::span<const Vector2>(points, static_cast<std::size_t>(polygon.m_count)), first, sense, polygonLo,
                 polygonHi)) {
        const float slack = 2.0f * stray / near;
        lo = polygonLo - slack;
        hi = polygonHi + slack;
      }
    }
    for (const float shift : {-4.0f, 0.0f, 4.0f}) {
      const auto begin = std::lower_bound(fanTurns_.begin(), fanTurns_.end(), lo + shift - kTurnSlack);
      const auto end = std::upper_bound(begin, fanTurns_.end(), hi + shift + kTurnSlack);
      meet(static_cast<int>(begin - fanTurns_.begin()), static_cast<int>(end - fanTurns_.begin()));
    }
  }
  for (std::size_t i = 0; i < rays.size(); ++i) {
    const FanRay& ray = rays[i];
    *ray.count = Emit(fanHits_[i], ray.askedDistance, ray.results, ray.capacity);
  }
  fanBounds_ = bounds;
  fanReach_ = reach;
  return true;
}

}  // namespace eng
