#pragma once
// Ray casts against a Box2D world: every fixture along the ray, one hit per collider (its nearest), nearest first.
// Short rays are cast through the fixtures gathered for an area around them (ray_candidates.h), kept while the world
// stays as it was, so a light's fan and its reflections query Box2D's tree once per area. Long ones walk the tree,
// and once `capacity` colliders are hit the ray is shortened to the farthest of the nearest `capacity`: nothing
// beyond it can make the list (the cut is left a little beyond that hit, so ties with it are kept).
// The buffers are kept between casts so a cast allocates nothing once warmed up.
#include <box2d/box2d.h>

#include <cstdint>
#include <span>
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
  // moved from code; the caller tells of fixtures made and destroyed (Made, Destroying) and of bodies the simulation
  // moved (Forget).
  int Run(const b2World& world, std::uint64_t revision, Vector2 origin, Vector2 direction, float length,
          float askedDistance, int layerMask, RaycastHit2D* results, int capacity);
  // One ray of a fan, as Run takes it, and where its hits and their count go.
  struct FanRay {
    Vector2 origin;
    Vector2 direction;  // unit
    float length;
    float askedDistance;
    RaycastHit2D* results;
    int capacity;
    int* count;
  };
  // Casts each ray as Run would. Meant for rays along lines through `centre`, each starting on its line at or beyond
  // it, in the order their directions turn (a light's fan): each fixture around them is then met once and tested
  // against the rays it lies across, instead of every ray walking its own cells (raycast_fan.cpp). Rays that are not
  // such a fan, or long, are cast one by one.
  void RunFan(const b2World& world, std::uint64_t revision, Vector2 centre, std::span<const FanRay> rays,
              int layerMask);
  // Fixtures within `box` moved without the revision changing (a body moved by the simulation).
  void Forget(const b2AABB& box) { candidates_.Forget(box); }
  // A fixture was made, or is about to be destroyed, without the revision changing: the gathered candidates follow.
  void Made(const b2Fixture& fixture) { candidates_.Add(fixture); }
  void Destroying(const b2Fixture& fixture) { candidates_.Remove(fixture); }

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
  // Rays up to this long are cast through the candidates gathered for an area around them; longer ones walk Box2D's
  // tree.
  static constexpr float kShortRay = 10.0f;
  // The area reaches this much beyond the gathering ray's length (and at least kLeastReach), so rays from starts
  // nearby fit in it too.
  static constexpr float kAreaMargin = 1.0f;
  static constexpr float kLeastReach = 4.0f;
  // Half size of the box around a ray's start that finds the fixtures it may start inside.
  static constexpr float kOriginProbe = 1e-4f;

  static b2AABB BoxAround(b2Vec2 a, b2Vec2 b, float margin);
  // The segment a ray is cast along: from its origin to `length` along its unit direction.
  static std::pair<b2Vec2, b2Vec2> Segment(Vector2 origin, Vector2 direction, float length);
  void CastShort(const b2World& world, std::uint64_t revision, b2Vec2 from, b2Vec2 to);
  void CastLong(const b2World& world, b2Vec2 from, b2Vec2 to);
  // Whether candidates gathered for the area holding `bounds` are at hand, gathering them around the centre (out to
  // `reach`) when they are not.
  bool GatherForFan(const b2World& world, std::uint64_t revision, Vector2 centre, const b2AABB& bounds, float reach);
  // Hits of the colliders holding the start of a ray (at distance 0, facing back along it), among the candidates.
  void RecordStartInside(std::vector<Hit>& hits, std::span<const RayCandidates::Candidate* const> near, b2Vec2 from,
                         Vector2 origin, Vector2 direction, float length);
  // Tests the candidate's shape along the segment and records a hit for its collider (one the cast counts), unless
  // the collider's known hit is nearer than where the segment enters the candidate's box.
  void TestCrossing(std::vector<Hit>& hits, const RayCandidates::Candidate& candidate, Collider2D* collider,
                    float enter, b2Vec2 from, b2Vec2 to, float length);
  // Writes the nearest `capacity` of the hits, nearest first; their count.
  static int Emit(std::vector<Hit>& hits, float askedDistance, RaycastHit2D* results, int capacity);

  // Whether the fixture's collider counts for this cast (active, on a layer of the mask); `collider` is set to it.
  bool Accepts(const b2Fixture* fixture, Collider2D*& collider);
  // The hit recorded for the collider among the hits, if any.
  static const Hit* HitOf(const std::vector<Hit>& hits, const Collider2D* collider);
  static void Record(std::vector<Hit>& hits, float length, const b2Fixture* fixture, Collider2D* collider,
                     float fraction, Vector2 point, Vector2 normal);
  // The fraction the cast can stop at: the capacity-th nearest collider's once there are that many, else 1.
  float Reach();

  std::vector<Hit> hits_;
  // A fan's hits and segments per ray, the rays' turns, and the candidates its rays may start inside
  // (raycast_fan.cpp).
  std::vector<std::vector<Hit>> fanHits_;
  std::vector<std::pair<b2Vec2, b2Vec2>> fanSegments_;
  std::vector<float> fanTurns_;
  std::vector<const RayCandidates::Candidate*> fanStarters_;  // those whose boxes meet the rays' starts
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
