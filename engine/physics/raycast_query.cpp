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

namespace {
// Half size of the area around a ray's start whose fixtures are looked up at once, and of the box around the start
// that must lie inside it.
constexpr float kNearReach = 1.0f;
constexpr float kOriginProbe = 1e-4f;

bool Holds(const b2AABB& area, Vector2 p) {
  return p.x - kOriginProbe >= area.lowerBound.x && p.y - kOriginProbe >= area.lowerBound.y &&
         p.x + kOriginProbe <= area.upperBound.x && p.y + kOriginProbe <= area.upperBound.y;
}
}  // namespace

void RaycastQuery::RecordStartsInside(const b2World& world, std::uint64_t revision) {
  if (!nearKnown_ || nearRevision_ != revision || !Holds(nearArea_, origin_)) {
    nearOrigin_.clear();
    nearArea_.lowerBound = b2Vec2(origin_.x - kNearReach, origin_.y - kNearReach);
    nearArea_.upperBound = b2Vec2(origin_.x + kNearReach, origin_.y + kNearReach);
    NearOrigin near(nearOrigin_);
    world.QueryAABB(&near, nearArea_);
    nearRevision_ = revision;
    nearKnown_ = true;
  }
  // A fixture holding the start has bounds around it, so it is among those found for the area.
  for (b2Fixture* fixture : nearOrigin_) {
    Collider2D* collider = nullptr;
    if (fixture->TestPoint(ToB2(origin_)) && Accepts(fixture, collider)) {
      Record(fixture, collider, 0.0f, origin_, -direction_);
    }
  }
}

int RaycastQuery::Run(const b2World& world, std::uint64_t revision, Vector2 origin, Vector2 direction, float length,
                      float askedDistance, int layerMask, RaycastHit2D* results, int capacity) {
  hits_.clear();
  origin_ = origin;
  direction_ = direction;
  length_ = length;
  layerMask_ = layerMask;
  capacity_ = capacity;

  RecordStartsInside(world, revision);

  const b2Vec2 from = ToB2(origin);
  const b2Vec2 to = ToB2(origin + direction * length);
  // Box2D asserts on a segment that rounds to a point.
  if ((to - from).LengthSquared() > 0.0f) {
    AlongRay along(*this);
    world.RayCast(&along, from, to);
  }

  std::sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
  const int count = std::min(capacity, static_cast<int>(hits_.size()));
  const bool bounded = std::isfinite(askedDistance);
  for (int i = 0; i < count; ++i) {
    const Hit& hit = hits_[static_cast<std::size_t>(i)];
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

bool RaycastQuery::Accepts(const b2Fixture* fixture, Collider2D*& collider) const {
  collider = ColliderOf(fixture);
  if (!collider || !collider->isActiveAndEnabled()) return false;
  const int layer = collider->gameObject()->layer();
  if (layer < 0 || layer >= LayerMask::kLayerCount) return false;
  return (static_cast<unsigned>(layerMask_) & (1u << layer)) != 0;
}

void RaycastQuery::Record(const b2Fixture* fixture, Collider2D* collider, float fraction, Vector2 point,
                          Vector2 normal) {
  const Hit recorded{collider, RigidbodyOf(fixture->GetBody()), fraction * length_, fraction, point, normal};
  for (Hit& hit : hits_) {
    if (hit.collider != collider) continue;
    if (recorded.distance < hit.distance) hit = recorded;
    return;
  }
  hits_.push_back(recorded);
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
    query_.Record(fixture, collider, fraction, FromB2(point), FromB2(normal));
  }
  return query_.Reach();
}

bool RaycastQuery::NearOrigin::ReportFixture(b2Fixture* fixture) {
  found_.push_back(fixture);
  return true;
}

}  // namespace eng
