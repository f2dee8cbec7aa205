#pragma once
// Ray casts against a Box2D world: every fixture along the ray, one hit per collider (its nearest), nearest first.
// Short rays are cast through the fixtures gathered for an area around them (ray_candidates.h), kept while the world
// stays as it was, so a light's fan and its reflections query Box2D's tree once per area. Long ones walk the tree,
// and once `capacity` colliders are hit the ray is shortened to the farthest of the nearest `capacity`: nothing
// beyond it can make the list (the cut is left a little beyond that hit, so ties with it are kept).
// The buffers are kept between casts so a cast allocates nothing once warmed up.
#include <box2d/box2d.h>

#include <array>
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
  // moved from code; the caller tells of fixtures made and destroyed (Made, Destroying) and of those the simulation
  // moved (Moved).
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
  // such a fan, or long, are cast one by one. One of the last few fans cast again over the same candidates, each
  // collider counting as it did, is answered with the hits it got last time, brought up to date where fixtures were
  // made or moved across its rays (a light held still).
  void RunFan(const b2World& world, std::uint64_t revision, Vector2 centre, std::span<const FanRay> rays,
              int layerMask);
  // A fixture was made, is about to be destroyed, or was moved by the simulation from where it was at `before`,
  // without the revision changing: the gathered candidates follow, and the kept fan goes when the change can reach
  // its rays.
  void Made(const b2Fixture& fixture);
  void Destroying(const b2Fixture& fixture);
  void Moved(const b2Fixture& fixture, const b2Transform& before);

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
  // Casts the rays as one fan when they are one (see RunFan), leaving their bounds and reach in fanBounds_ and
  // fanReach_; false, casting nothing, when they are not.
  bool CastFan(const b2World& world, std::uint64_t revision, Vector2 centre, std::span<const FanRay> rays,
               int layerMask);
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

  // Whether the fixture's collider counts for this cast (Counts); `collider` is set to it.
  bool Accepts(const b2Fixture* fixture, Collider2D*& collider);
  // Whether the collider counts for a cast with the mask: active, on a layer of the mask.
  static bool Counts(const Collider2D& collider, int layerMask);

  // A fan cast as one: what it was asked and what it answered.
  struct FanMemo {
    struct Asked {
      Vector2 origin;
      Vector2 direction;
      float length;
      float askedDistance;
      int capacity;
    };
    bool valid = false;
    std::uint64_t used = 0;        // when it was last cast or answered, for choosing which to replace
    std::uint64_t candidates = 0;  // RayCandidates::version() it was cast over
    Vector2 centre;
    int layerMask = 0;
    b2AABB bounds{};
    float reach = 0.0f;
    std::vector<Asked> rays;
    std::vector<int> counts;
    std::vector<std::size_t> offsets;  // where each ray's hits start in `hits` (room for its capacity)
    std::vector<RaycastHit2D> hits;
    // Whether each collider met counted; those of fixtures made or moved near the rays since are added.
    std::vector<std::pair<const Collider2D*, bool>> verdicts;
    // Boxes near the rays where fixtures that count were made or moved since the rays were cast, and their colliders.
    std::vector<b2AABB> changes;
    std::vector<const Collider2D*> changed;
    bool Knows(const Collider2D* collider) const;
    bool Changed(const Collider2D* collider) const;
  };
  // The memo of these very rays, if one is kept; compared bit for bit, so a ray that rounds alike but differs is
  // cast.
  FanMemo* FindFan(Vector2 centre, std::span<const FanRay> rays, int layerMask);
  // Answers the rays from the memo when its candidates and every verdict are still what they were, casting again
  // only the rays that meet a changed box (raycast_fan_memo.cpp).
  bool ReplayFan(FanMemo& memo, const b2World& world, std::uint64_t revision, std::span<const FanRay> rays);
  // The kept hits of a ray that met fewer colliders than its capacity, brought up to date by testing only the
  // fixtures of the memo's changed colliders: every other collider's hit stays as it was.
  void UpdateKeptRay(const FanMemo& memo, const FanRay& ray, RaycastHit2D* kept, int& count);
  // A fixture within `box` was made or moved: a change near a memo's rays is noted when its collider counts.
  void TouchFan(FanMemo& memo, const b2Fixture& fixture, const b2AABB& box);
  // Keeps the fan CastFan just cast, in place of the memo least lately used.
  void KeepFan(Vector2 centre, std::span<const FanRay> rays, int layerMask);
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
  // A light's fan and the batches its mirrors send on, each a fan of its own.
  static constexpr std::size_t kFanMemos = 4;
  std::array<FanMemo, kFanMemos> fanMemos_;
  std::uint64_t fanUses_ = 0;
  std::vector<FanRay> fanAgain_;  // the memo's rays to cast again
  std::vector<const RayCandidates::Candidate*> fanChanged_;  // the candidates of the memo's changed colliders
  b2AABB fanBounds_{};
  float fanReach_ = 0.0f;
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
