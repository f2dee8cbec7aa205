#pragma once
// Ray casts against a Box2D world: every fixture along the ray, one hit per collider (its nearest), nearest first.
// Short rays are cast through the fixtures gathered for an area around them (ray_candidates.h), kept while the world
// stays as it was, so a light's fan and its reflections query Box2D's tree once per area. Long ones walk the tree,
// and once `capacity` colliders are hit the ray is shortened to the farthest of the nearest `capacity`: nothing
// beyond it can make the list (the cut is left a little beyond that hit, so ties with it are kept).
// The buffers are kept between casts so a cast allocates nothing once warmed up.
#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/physics/ray_candidates.h"
#include "engine/physics/raycast_hit2d.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

class RaycastQuery {
 public:
  // `direction` must be non-zero, `length` finite and positive; `askedDistance` is the caller's distance (may be
  // infinite) that fractions are measured against. `revision` changes whenever a body of the world comes, goes or is
  // moved from code; the caller tells of fixtures made and destroyed and of bodies the simulation moved through Forget.
  int Run(const b2World& world, std::uint64_t revision, Vector2 origin, Vector2 direction, float length,
          float askedDistance, int layerMask, RaycastHit2D* results, int capacity);
  // A fixture was made or moved within `box` without the revision changing (a body moved by the simulation).
  void Forget(const b2AABB& box) { candidates_.Forget(box); }
  // The fixture is about to be destroyed.
  void Forget(const b2Fixture& fixture) { candidates_.Forget(fixture); }

 private:
  struct Hit {
    Collider2D* collider;
    Rigidbody2D* body;
    float distance;
    float fraction;  // along the cast segment, as Box2D reported it
    Vector2 point;
    Vector2 normal;
  };
  class AlongRay : public b2RayCastCallback {
   public:
    explicit AlongRay(RaycastQuery& query) : query_(query) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

   private:
    RaycastQuery& query_;
  };
  void CastShort(const b2World& world, std::uint64_t revision, b2Vec2 from, b2Vec2 to);
  void CastLong(const b2World& world, b2Vec2 from, b2Vec2 to);

  // Whether the fixture's collider counts for this cast (active, on a layer of the mask); `collider` is set to it.
  bool Accepts(const b2Fixture* fixture, Collider2D*& collider);
  // The hit recorded for the collider in this cast, if any.
  const Hit* HitOf(const Collider2D* collider) const;
  void Record(const b2Fixture* fixture, Collider2D* collider, float fraction, Vector2 point, Vector2 normal);
  // The fraction the cast can stop at: the capacity-th nearest collider's once there are that many, else 1.
  float Reach();

  std::vector<Hit> hits_;
  std::vector<std::pair<const Collider2D*, bool>> verdicts_;  // per collider met in this cast: Accepts' answer
  std::vector<float> fractions_;
  std::vector<b2Fixture*> found_;
  RayCandidates candidates_;
  Vector2 origin_;
  Vector2 direction_;
  float length_ = 0.0f;
  int layerMask_ = 0;
  int capacity_ = 0;
};

}  // namespace eng
