#pragma once
// The Box2D world of one Engine, a service made on first use. Its physics-step hook syncs code moves and shape
// changes into Box2D, steps, writes body placements back to the transforms, takes the contact snapshot and delivers
// the contact callbacks.
#include <box2d/box2d.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/raycast_query.h"
#include "engine/physics/shape_sink.h"

namespace eng {

class Collider2D;
class Engine;
class Rigidbody2D;
class ServiceList;

class PhysicsWorld2D {
 public:
  // The current engine's world.
  static PhysicsWorld2D& Current();
  // Null when the current engine has none yet (or there is no engine).
  static PhysicsWorld2D* Existing();

  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);

  // One physics step (the engine calls this once per step, after the components' FixedUpdate).
  void Step();
  // Applies pending shape builds (and code moves of bodies) so that a query sees them.
  void SyncPending();
  // Re-runs the layer filter on every fixture after the collision matrix changed.
  void RefilterAll();

  int Raycast(Vector2 origin, Vector2 direction, RaycastHit2D* results, int capacity, float distance, int layerMask);
  void RaycastFan(Vector2 centre, std::span<const Physics2D::Ray> rays, RaycastHit2D* results, int capacity,
                  int* counts, int layerMask);

  b2World& box2d() { return world_; }
  ContactTracker& contacts() { return tracker_; }

  // Registration, driven by the components' enable and disable hooks.
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  // With deliverExits, the collider's touching pairs get their exit callbacks now.
  void RemoveCollider(Collider2D& collider, bool deliverExits);
  void Enqueue(Collider2D& collider);
  // Something that ray casts and bounds read has changed outside a step: a body was switched on or off, or changed
  // type.
  void InvalidateBounds() { Changed(); }

 private:
  class LayerFilter : public b2ContactFilter {
   public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  };
  // Asks both colliders of a contact whether it is solved this step; it installs itself on the world it is made for.
  class ContactGate : public b2ContactListener {
   public:
    explicit ContactGate(b2World& world) { world.SetContactListener(this); }
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  };

  // Keeps the queries in step with fixtures made and destroyed: only what meets a changed fixture is forgotten.
  class QueryUpkeep final : public FixtureWatcher {
   public:
    explicit QueryUpkeep(PhysicsWorld2D& world) : world_(world) {}
    void Made(const b2Fixture& fixture) override;
    void Destroying(const b2Fixture& fixture) override;

   private:
    PhysicsWorld2D& world_;
  };

  friend class ServiceList;
  explicit PhysicsWorld2D(Engine& engine);

  void Sync(bool full);
  void SyncBodyPlacement(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  bool NeedsSync(const Collider2D& collider) const;
  void Attach(Collider2D& collider, Rigidbody2D* body);
  void Detach(Collider2D& collider);
  void DestroyFixtures(Collider2D& collider);
  void Rebuild(Collider2D& collider, const Placement2D& placement);
  // Only the fixtures the collider says changed; false when it cannot tell.
  bool Patch(Collider2D& collider);
  void WriteBack();
  // Tells the ray queries of every fixture the step moved, and where it was before.
  void ReportMoved();
  // Farthest distance from `origin` to any fixture bound, so unbounded rays stay short enough to keep precision.
  float ReachFrom(Vector2 origin);
  // A ray's unit direction and the length it is cast to; none (logged when not finite) when it can hit nothing.
  struct CastRay {
    Vector2 unit;
    float length;
  };
  std::optional<CastRay> PrepareRay(Vector2 origin, Vector2 direction, float distance);

  b2World world_;
  LayerFilter filter_;
  ContactGate gate_{world_};
  ContactTracker tracker_;
  RaycastQuery raycast_;
  std::vector<RaycastQuery::FanRay> fanRays_;
  QueryUpkeep upkeep_{*this};
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Collider2D*> queue_;
  std::vector<b2Transform> preStep_;  // per body: where the step found it
  std::uint64_t topology_ = 1;  // bumped whenever a body appears or goes
  void Changed() {
    boundsStale_ = true;
    ++revision_;
  }

  bool boundsStale_ = true;
  std::uint64_t revision_ = 0;
  b2AABB bounds_{};
  bool hasBounds_ = false;
};

}  // namespace eng
