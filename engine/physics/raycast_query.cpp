#include "engine/physics/raycast_query.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

using physics_detail::ColliderOf;
using physics_detail::FromB2;
using physics_detail::RigidbodyOf;
using physics_detail::ToB2;

b2AABB RaycastQuery::BoxAround(b2Vec2 a, b2Vec2 b, float margin) {
  b2AABB box;
  box.lowerBound = b2Vec2(std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin);
  box.upperBound = b2Vec2(std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin);
  return box;
}

std::pair<b2Vec2, b2Vec2> RaycastQuery::Segment(Vector2 origin, Vector2 direction, float length) {
  return {ToB2(origin), ToB2(origin + direction * length)};
}

void RaycastQuery::RecordStartInside(std::vector<Hit>& hits, std::span<const RayCandidates::Candidate* const> near,
                                     b2Vec2 from, Vector2 origin, Vector2 direction, float length) {
  for (const RayCandidates::Candidate* candidate : near) {
    Collider2D* collider = nullptr;
    if (RayCandidates::HoldsPoint(candidate->box, from) && candidate->fixture->TestPoint(from) &&
        Accepts(candidate->fixture, collider)) {
      Record(hits, length, candidate->fixture, collider, 0.0f, origin, -direction);
    }
  }
}

void RaycastQuery::TestCrossing(std::vector<Hit>& hits, const RayCandidates::Candidate& candidate,
                                Collider2D* collider, float enter, b2Vec2 from, b2Vec2 to, float length) {
  // Only each collider's nearest hit is kept: a fixture whose box the ray enters beyond it cannot replace it.
  if (const Hit* known = HitOf(hits, collider); known && enter > known->fraction) return;
  b2RayCastInput input;
  input.p1 = from;
  input.p2 = to;
  input.maxFraction = 1.0f;
  b2RayCastOutput output;
  if (!candidate.fixture->RayCast(&output, input, candidate.child)) return;
  // The point as b2World::RayCast reports it.
  const b2Vec2 point = (1.0f - output.fraction) * from + output.fraction * to;
  Record(hits, length, candidate.fixture, collider, output.fraction, FromB2(point), FromB2(output.normal));
}

void RaycastQuery::CastShort(const b2World& world, std::uint64_t revision, b2Vec2 from, b2Vec2 to) {
  if (!candidates_.Covers(revision, BoxAround(from, to, kOriginProbe))) {
    candidates_.Gather(world, revision, BoxAround(from, from, std::max((to - from).Length(), kLeastReach) + kAreaMargin));
  }
  RecordStartInside(hits_, candidates_.At(from), from, origin_, direction_, length_);
  if (!((to - from).LengthSquared() > 0.0f)) return;
  for (const RayCandidates::Crossing& crossing : candidates_.Along(from, to)) {
    // A collider the cast skips (switched off, on a layer outside the mask) costs no shape test: the verdict is kept
    // for the cast, and such a collider can lie in many pieces along every ray (a light converter's lit shape, on
    // the layer rays ignore).
    Collider2D* collider = nullptr;
    if (Accepts(crossing.candidate->fixture, collider)) {
      TestCrossing(hits_, *crossing.candidate, collider, crossing.enter, from, to, length_);
    }
  }
}

void RaycastQuery::CastLong(const b2World& world, b2Vec2 from, b2Vec2 to) {
  found_.clear();
  FixtureCollector near(found_);
  world.QueryAABB(&near, BoxAround(from, from, kOriginProbe));
  for (b2Fixture* fixture : found_) {
    Collider2D* collider = nullptr;
    if (fixture->TestPoint(from) && Accepts(fixture, collider)) {
      Record(hits_, length_, fixture, collider, 0.0f, origin_, -direction_);
    }
  }
  // Box2D asserts on a segment that rounds to a point.
  if ((to - from).LengthSquared() > 0.0f) {
    AlongRay along(*this);
    world.RayCast(&along, from, to);
  }
}

int RaycastQuery::Run(const b2World& world, std::uint64_t revision, Vector2 origin, Vector2 direction, float length,
                      float askedDistance, int layerMask, RaycastHit2D* results, int capacity) {
  hits_.clear();
  verdicts_.clear();
  origin_ = origin;
  direction_ = direction;
  length_ = length;
  layerMask_ = layerMask;
  capacity_ = capacity;

  const auto [from, to] = Segment(origin, direction, length);
  if (length <= kShortRay) {
    CastShort(world, revision, from, to);
  } else {
    CastLong(world, from, to);
  }
  return Emit(hits_, askedDistance, results, capacity);
}

int RaycastQuery::Emit(std::vector<Hit>& hits, float askedDistance, RaycastHit2D* results, int capacity) {
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
  const int count = std::min(capacity, static_cast<int>(hits.size()));
  const bool bounded = std::isfinite(askedDistance);
  for (int i = 0; i < count; ++i) {
    const Hit& hit = hits[static_cast<std::size_t>(i)];
    RaycastHit2D& out = results[i];
    out.point = hit.point;
    out.normal = hit.normal;
    out.distance = hit.distance;
    out.fraction = bounded ? hit.distance / askedDistance : 0.0f;
    out.collider = hit.collider;
    out.rigidbody = hit.body;
    out.transform = hit.body ? hit.body->transform() : hit.collider->transform();
  }
  return count;
}

bool RaycastQuery::Accepts(const b2Fixture* fixture, Collider2D*& collider) {
  collider = ColliderOf(fixture);
  if (!collider) return false;
  // Nothing changes a collider's state during one cast, and a ray often meets many fixtures of one collider.
  for (const auto& [known, accepted] : verdicts_) {
    if (known == collider) return accepted;
  }
  const bool accepted = Counts(*collider, layerMask_);
  verdicts_.emplace_back(collider, accepted);
  return accepted;
}

bool RaycastQuery::Counts(const Collider2D& collider, int layerMask) {
  if (!collider.isActiveAndEnabled()) return false;
  const int layer = collider.gameObject()->layer();
  return layer >= 0 && layer < LayerMask::kLayerCount && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

const RaycastQuery::Hit* RaycastQuery::HitOf(const std::vector<Hit>& hits, const Collider2D* collider) {
  for (const Hit& hit : hits) {
    if (hit.collider == collider) return &hit;
  }
  return nullptr;
}

void RaycastQuery::Record(std::vector<Hit>& hits, float length, const b2Fixture* fixture, Collider2D* collider,
                          float fraction, Vector2 point, Vector2 normal) {
  const Hit recorded{collider, RigidbodyOf(fixture->GetBody()), fraction * length, fraction, point, normal};
  for (Hit& hit : hits) {
    if (hit.collider != collider) continue;
    if (recorded.distance < hit.distance) hit = recorded;
    return;
  }
  hits.push_back(recorded);
}

float RaycastQuery::Reach() {
  if (static_cast<int>(hits_.size()) < capacity_) return 1.0f;
  fractions_.clear();
  for (const Hit& hit : hits_) fractions_.push_back(hit.fraction);
  const auto nth = fractions_.begin() + (capacity_ - 1);
  std::nth_element(fractions_.begin(), nth, fractions_.end());
  // A little beyond it: Box2D's bounding-box test of the shortened segment rounds, and a hit tied with the last
  // place must still be reported. Zero would end the cast at once, before other hits at the origin are reported.
  return std::clamp(*nth * (1.0f + 1e-5f), std::numeric_limits<float>::min(), 1.0f);
}

float RaycastQuery::AlongRay::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                            float fraction) {
  Collider2D* collider = nullptr;
  if (query_.Accepts(fixture, collider)) {
    query_.Record(query_.hits_, query_.length_, fixture, collider, fraction, FromB2(point), FromB2(normal));
  }
  return query_.Reach();
}

}  // namespace eng
