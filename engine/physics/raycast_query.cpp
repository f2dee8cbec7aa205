#include "engine/physics/raycast_query.h"

#include <algorithm>
#include <cmath>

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
// Half size of the box around the origin that finds the fixtures a ray may start inside.
constexpr float kOriginProbe = 1e-4f;
}  // namespace

int RaycastQuery::Run(const b2World& world, Vector2 origin, Vector2 direction, float length, float askedDistance,
                      int layerMask, RaycastHit2D* results, int capacity) {
  hits_.clear();
  origin_ = origin;
  direction_ = direction;
  length_ = length;
  layerMask_ = layerMask;

  AtOrigin atOrigin(*this);
  b2AABB probe;
  probe.lowerBound = b2Vec2(origin.x - kOriginProbe, origin.y - kOriginProbe);
  probe.upperBound = b2Vec2(origin.x + kOriginProbe, origin.y + kOriginProbe);
  world.QueryAABB(&atOrigin, probe);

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

void RaycastQuery::Record(const b2Fixture* fixture, Collider2D* collider, float distance, Vector2 point,
                          Vector2 normal) {
  for (Hit& hit : hits_) {
    if (hit.collider != collider) continue;
    if (distance < hit.distance) hit = Hit{collider, RigidbodyOf(fixture->GetBody()), distance, point, normal};
    return;
  }
  hits_.push_back(Hit{collider, RigidbodyOf(fixture->GetBody()), distance, point, normal});
}

float RaycastQuery::AlongRay::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                            float fraction) {
  Collider2D* collider = nullptr;
  if (query_.Accepts(fixture, collider)) {
    query_.Record(fixture, collider, fraction * query_.length_, FromB2(point), FromB2(normal));
  }
  return 1.0f;  // keep going: every fixture along the whole ray
}

bool RaycastQuery::AtOrigin::ReportFixture(b2Fixture* fixture) {
  Collider2D* collider = nullptr;
  if (fixture->TestPoint(ToB2(query_.origin_)) && query_.Accepts(fixture, collider)) {
    query_.Record(fixture, collider, 0.0f, query_.origin_, -query_.direction_);
  }
  return true;
}

}  // namespace eng
