/*
 * Keeps a Box2D world in line with the engine's transforms in both directions and answers ray
 * casts against it. Components register bodies and colliders here; a collider's fixtures are built
 * at the next sync, which a step runs in full and a query runs when colliders are queued.
 * Transform versions, a topology counter and dirty flags tell a sync what to touch, and the
 * versions are recorded again after a step so that simulated motion is not taken for a move by
 * code. Changes also make the cached bounds and ray queries stale, either wholesale through
 * Changed() or fixture by fixture.
 */
#include "engine/physics/physics_world2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

using physics_detail::ColliderOf;
using physics_detail::FromB2;
using physics_detail::IsFinite;
using physics_detail::ToB2;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Where a body for this transform goes: its position and its z rotation.
struct Pose {
  b2Vec2 position;
  float angle;
  bool finite;
};

Pose PoseOf(const Transform& t) {
  const Vector3 p = t.position();
  const float angle = t.eulerAngles().z * Mathf::Deg2Rad;
  return Pose{b2Vec2(p.x, p.y), angle, IsFinite(p) && IsFinite(angle)};
}

// The collider's local plane mapped into the body frame `xf`, through every transform in between.
Placement2D PlacementIn(const Transform& t, const b2Transform& xf) {
  const Vector3 o = t.TransformPoint(Vector3::zero());
  const Vector3 ax = t.TransformVector(Vector3(1, 0, 0));
  const Vector3 ay = t.TransformVector(Vector3(0, 1, 0));
  // The origin is mapped with the full inverse, the axes with the inverse rotation alone, since
  // directions have no position; scale survives as the axes' length. For a body at (10, 0) turned
  // 90 degrees, a collider origin at (10, 2) becomes (0, 2) after the shift and (2, 0) after the
  // turn.
  return Placement2D{FromB2(b2MulT(xf, b2Vec2(o.x, o.y))), FromB2(b2MulT(xf.q, b2Vec2(ax.x, ax.y))),
                     FromB2(b2MulT(xf.q, b2Vec2(ay.x, ay.y)))};
}

}  // namespace

// ---------------------------------------------------------------- lifetime

PhysicsWorld2D& PhysicsWorld2D::Current() { return Engine::Current().Service<PhysicsWorld2D>(); }

PhysicsWorld2D* PhysicsWorld2D::Existing() {
  return Engine::HasCurrent() ? Engine::Current().FindService<PhysicsWorld2D>() : nullptr;
}

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : world_(b2Vec2(0.0f, -9.81f)) {
  world_.SetContactFilter(&filter_);
  engine.AddStageHook(Stage::PhysicsStep, [this] { Step(); });
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Normally empty by now; anything left must not reach into the freed Box2D world.
  for (Rigidbody2D* body : bodies_) {
    // The Box2D world is a member and is destroyed after this function body, so the pointers are
    // cleared while their targets still exist.
    body->world_ = nullptr;
    body->body_ = nullptr;
    body->colliders_.clear();
  }
  for (Collider2D* collider : colliders_) {
    collider->world_ = nullptr;
    collider->attached_ = nullptr;
    collider->ownBody_ = nullptr;
    collider->ForgetFixtures();
  }
}

Vector2 PhysicsWorld2D::gravity() const { return FromB2(world_.GetGravity()); }

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
  if (!IsFinite(gravity)) {
    Log::ErrorF("Physics2D gravity {} is not finite; ignored", gravity);
    return;
  }
  world_.SetGravity(ToB2(gravity));
}

// ---------------------------------------------------------------- registration

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
  // A body that already has its Box2D counterpart is left alone, which makes a second registration
  // harmless.
  if (rb.body_) return;
  Transform& t = *rb.transform();
  Pose pose = PoseOf(t);
  if (!pose.finite) {
    Log::ErrorF("Rigidbody2D on '{}': its transform is not finite; the body starts at the origin", rb.name());
    pose = Pose{b2Vec2(0, 0), 0.0f, true};
  }
  b2BodyDef def;
  def.type = ToB2(rb.bodyType_);
  def.position = pose.position;
  def.angle = pose.angle;
  def.linearVelocity = ToB2(rb.velocity_);
  // The component holds degrees per second and Box2D radians: 180 becomes about 3.14.
  def.angularVelocity = rb.freezeRotation_ ? 0.0f : rb.angularVelocity_ * Mathf::Deg2Rad;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation_;
  def.allowSleep = false;
  def.awake = true;
  def.enabled = rb.simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_.CreateBody(&def);
  rb.world_ = this;
  rb.seenVersion_ = t.placementVersion();
  // WriteBack compares against this angle to tell whether a step turned the body.
  rb.syncedAngle_ = pose.angle;
  bodies_.push_back(&rb);
  rb.ApplyMass();
  // Makes every collider's seenTopology_ out of date, so the next full sync asks each one again
  // which body it belongs to. A collider standing on its own static body can then move to this
  // one.
  ++topology_;
  Changed();
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
  if (rb.body_) {
    // Saved back to the component, so that adding the body again starts it with the velocity it
    // had.
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * Mathf::Rad2Deg;
    // The colliders stay; they move to another body at the next sync.
    for (Collider2D* collider : rb.colliders_) {
      // Fixtures go before the body, because DestroyBody would free them and leave the collider
      // with dangling pointers. Detach is not used here: it erases from rb.colliders_, the very
      // list being walked.
      DestroyFixtures(*collider);
      collider->attached_ = nullptr;
      Enqueue(*collider);
    }
    rb.colliders_.clear();
    world_.DestroyBody(rb.body_);
    rb.body_ = nullptr;
  }
  std::erase(bodies_, &rb);
  for (Rigidbody2D* other : bodies_) {
    // Contact lists of other bodies hold raw pointers to this one, so those entries must go too.
    std::erase_if(other->contacts_, [&](const ContactPoint2D& c) { return c.rigidbody == &rb; });
  }
  rb.contacts_.clear();
  rb.world_ = nullptr;
  ++topology_;
  Changed();
}

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
  if (collider.world_) return;
  collider.world_ = this;
  collider.registryIndex_ = colliders_.size();
  colliders_.push_back(&collider);
  collider.shapeDirty_ = true;
  Enqueue(collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider, bool deliverExits) {
  if (collider.world_ != this) return;
  Detach(collider);
  std::erase(queue_, &collider);
  collider.queued_ = false;
  Collider2D* last = colliders_.back();
  // The last collider fills the gap, so removal needs no search or shifting: taking out index 1 of
  // 4 moves index 3 to 1. Removing the last one assigns it to itself and then pops it.
  colliders_[collider.registryIndex_] = last;
  last->registryIndex_ = collider.registryIndex_;
  colliders_.pop_back();
  for (Rigidbody2D* body : bodies_) {
    std::erase_if(body->contacts_, [&](const ContactPoint2D& c) {
      return c.collider == &collider || c.otherCollider == &collider;
    });
  }
  collider.world_ = nullptr;
  // Last: the exit hooks may do anything, including enabling the collider again.
  tracker_.DropCollider(collider, deliverExits);
}

void PhysicsWorld2D::Enqueue(Collider2D& collider) {
  // The flag keeps a collider from being queued twice before its sync.
  if (collider.queued_) return;
  collider.queued_ = true;
  queue_.push_back(&collider);
}

// ---------------------------------------------------------------- sync

void PhysicsWorld2D::SyncPending() { Sync(false); }

void PhysicsWorld2D::Sync(bool full) {
  // Queries stop here when nothing is queued. A full sync goes on regardless, since a moved
  // transform is noticed by its version and need not have queued anything.
  if (!full && queue_.empty()) return;
  // Bodies first, so colliders are placed against their bodies' current frames.
  for (Rigidbody2D* body : bodies_) SyncBodyPlacement(*body);
  if (full) {
    for (Collider2D* collider : colliders_) {
      if (NeedsSync(*collider)) SyncCollider(*collider);
    }
  }
  // By index: a build may queue another collider (a tile collider telling its composite).
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    // SyncCollider clears the flag, so colliders already handled by the full pass are skipped
    // here, unless a build has queued them again.
    if (queue_[i]->queued_) SyncCollider(*queue_[i]);
  }
  for (Collider2D* collider : queue_) collider->queued_ = false;
  queue_.clear();
}

void PhysicsWorld2D::SyncBodyPlacement(Rigidbody2D& rb) {
  if (!rb.body_) return;
  Transform& t = *rb.transform();
  const std::uint64_t version = t.placementVersion();
  if (version == rb.seenVersion_) return;
  // Recorded before the finite check, so a bad transform is reported once per change and not at
  // every sync.
  rb.seenVersion_ = version;
  const Pose pose = PoseOf(t);
  if (!pose.finite) {
    Log::ErrorF("Rigidbody2D on '{}': its transform is not finite; the body stays where it was", rb.name());
    return;
  }
  const b2Transform& xf = rb.body_->GetTransform();
  // A version can change while the pose stays the same. Leaving here avoids a needless Changed(),
  // which would make cached queries stale.
  if (xf.p.x == pose.position.x && xf.p.y == pose.position.y && rb.body_->GetAngle() == pose.angle) return;
  rb.body_->SetTransform(pose.position, pose.angle);
  rb.syncedAngle_ = pose.angle;
  Changed();
}

bool PhysicsWorld2D::NeedsSync(const Collider2D& collider) const {
  // A collider need not be queued to be synced: a dirty shape, a body that came or went, or a
  // moved transform is enough.
  return collider.queued_ || collider.shapeDirty_ || collider.seenTopology_ != topology_ ||
         collider.transform()->placementVersion() != collider.seenVersion_;
}

void PhysicsWorld2D::SyncCollider(Collider2D& collider) {
  collider.queued_ = false;
  Rigidbody2D* rb = collider.attachedRigidbody();
  // The wanted body is compared with the one in use. The second test catches a first sync without
  // a Rigidbody2D, where both are null and a static body has yet to be made.
  if (rb != collider.attached_ || (!rb && !collider.ownBody_)) {
    Detach(collider);
    Attach(collider, rb);
  }
  collider.seenTopology_ = topology_;
  Transform& t = *collider.transform();
  collider.seenVersion_ = t.placementVersion();
  b2Body* body = rb ? rb->body_ : collider.ownBody_;
  if (!rb) {
    // A collider without a Rigidbody2D has a static body that follows its transform. A plain move
    // or turn about z therefore shifts the body and leaves the placement within it as it was, so
    // the fixtures need no rebuild.
    const Pose pose = PoseOf(t);
    if (pose.finite) {
      const b2Transform& xf = body->GetTransform();
      if (xf.p.x != pose.position.x || xf.p.y != pose.position.y || body->GetAngle() != pose.angle) {
        body->SetTransform(pose.position, pose.angle);
        Changed();
      }
    }
  }
  const Placement2D placement = PlacementIn(t, body->GetTransform());
  if (!placement.IsFinite()) {
    // Like a body, the shape stays where it was until the transform is usable again.
    if (!collider.placementErrorLogged_) {
      Log::ErrorF("{}: its transform is not finite; its shape stays where it was", collider.ToString());
    }
    collider.placementErrorLogged_ = true;
    return;
  }
  collider.placementErrorLogged_ = false;
  const bool moved = !placement.Near(collider.placement_);
  // Patching reuses the stored placement, so it is tried only while that still holds. If the
  // collider cannot tell what changed, control falls through to a full rebuild.
  if (collider.shapeDirty_ && !moved && Patch(collider)) return;
  if (collider.shapeDirty_ || moved) Rebuild(collider, placement);
}

void PhysicsWorld2D::Attach(Collider2D& collider, Rigidbody2D* rb) {
  if (rb) {
    collider.attached_ = rb;
    rb->colliders_.push_back(&collider);
  } else {
    Pose pose = PoseOf(*collider.transform());
    // CreateBody needs finite values, so the body waits at the origin until the transform is
    // usable.
    if (!pose.finite) pose = Pose{b2Vec2(0, 0), 0.0f, true};
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = pose.position;
    def.angle = pose.angle;
    collider.ownBody_ = world_.CreateBody(&def);
  }
  // Fixtures cannot move between Box2D bodies, so the shapes must be made anew even when the
  // placement is unchanged.
  collider.shapeDirty_ = true;
}

void PhysicsWorld2D::Detach(Collider2D& collider) {
  // Must come first: ApplyMass below should no longer count these fixtures, and DestroyBody would
  // free them behind the collider's back.
  DestroyFixtures(collider);
  if (Rigidbody2D* rb = collider.attached_) {
    std::erase(rb->colliders_, &collider);
    collider.attached_ = nullptr;
    rb->ApplyMass();
  }
  if (collider.ownBody_) {
    world_.DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
  }
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& collider) {
  if (!collider.fixtures_.empty()) {
    // A collider's fixtures all sit on one body, so the first one gives the body for the rest.
    b2Body* body = collider.fixtures_.front()->GetBody();
    // Newest first: Box2D keeps a body's fixtures newest first, so each one is found at the head of the list.
    for (auto it = collider.fixtures_.rbegin(); it != collider.fixtures_.rend(); ++it) {
      // Told before the destruction, while the fixture can still be read.
      upkeep_.Destroying(**it);
      body->DestroyFixture(*it);
    }
  }
  collider.ForgetFixtures();
}

bool PhysicsWorld2D::Patch(Collider2D& collider) {
  b2Body* body = collider.attached_ ? collider.attached_->body_ : collider.ownBody_;
  FixturePatch patch(body, collider.placement_, collider, collider.fixtures_, &upkeep_);
  if (!collider.PatchShapes(patch)) return false;
  collider.shapeDirty_ = false;
  collider.OnFixturesBuilt();
  if (collider.attached_) collider.attached_->ApplyMass();
  return true;
}

void PhysicsWorld2D::Rebuild(Collider2D& collider, const Placement2D& placement) {
  // The sink fills the same fixtures_ list, so the old entries must be gone before it starts.
  DestroyFixtures(collider);
  b2Body* body = collider.attached_ ? collider.attached_->body_ : collider.ownBody_;
  ShapeSink sink(body, placement, collider, collider.fixtures_, &upkeep_);
  collider.BuildShapes(sink);
  // Later syncs compare with the placement the fixtures were built for, not the last one seen, so
  // many tiny moves still add up to a rebuild.
  collider.placement_ = placement;
  collider.shapeDirty_ = false;
  collider.OnFixturesBuilt();
  if (collider.attached_) collider.attached_->ApplyMass();
}

void PhysicsWorld2D::QueryUpkeep::Made(const b2Fixture& fixture) {
  // Sets the flag directly; Changed() would also bump revision_, which stands for a change to the
  // whole world.
  world_.boundsStale_ = true;
  // A body switched off has no proxies, so nothing finds the fixture until it is switched on (which forgets all).
  if (!fixture.GetBody()->IsEnabled()) return;
  world_.raycast_.Made(fixture);
}

void PhysicsWorld2D::QueryUpkeep::Destroying(const b2Fixture& fixture) {
  world_.boundsStale_ = true;
  world_.raycast_.Destroying(fixture);
}

// ---------------------------------------------------------------- step

void PhysicsWorld2D::Step() {
  // The order matters: code moves must reach Box2D before it steps, and the transforms must be
  // written back before Deliver, so that callbacks see the new positions. Deliver comes last
  // because callbacks may add or remove bodies and colliders.
  Sync(true);
  preStep_.clear();
  for (Rigidbody2D* rb : bodies_) {
    rb->preStepVelocity_ = FromB2(rb->body_->GetLinearVelocity());
    // Entry i belongs to bodies_[i]; ReportMoved relies on the two lists keeping the same order
    // across the step.
    preStep_.push_back(rb->body_->GetTransform());
  }
  world_.Step(Time::fixedDeltaTime(), kVelocityIterations, kPositionIterations);
  ReportMoved();
  WriteBack();
  tracker_.Capture(world_, bodies_);
  tracker_.Deliver();
}

void PhysicsWorld2D::ReportMoved() {
  // Only the bodies the step moved change what a ray meets; a step that moved nothing keeps every cached query.
  for (std::size_t i = 0; i < bodies_.size() && i < preStep_.size(); ++i) {
    const b2Body* body = bodies_[i]->body_;
    const b2Transform& now = body->GetTransform();
    const b2Transform& before = preStep_[i];
    // The comparison is exact, so even the smallest move counts. Sine and cosine stand in for the
    // angle, as they are what places the fixtures.
    if (now.p == before.p && now.q.s == before.q.s && now.q.c == before.q.c) continue;
    boundsStale_ = true;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) raycast_.Moved(*f, before);
  }
}

void PhysicsWorld2D::WriteBack() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    // The step does not move static or switched-off bodies, so their transforms stay in charge.
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    Transform& t = *rb->transform();
    const b2Vec2 p = body->GetPosition();
    const float angle = body->GetAngle();
    const Vector3 current = t.position();
    // The transform's own z is kept, and a body that did not move causes no write.
    if (current.x != p.x || current.y != p.y) t.SetPosition(Vector3(p.x, p.y, current.z));
    // Compared with the last synced radians, not with the transform: a trip through degrees need
    // not return the same float, and a body at rest would then be rewritten each step.
    if (angle != rb->syncedAngle_) {
      const Vector3 euler = t.eulerAngles();
      t.SetEulerAngles(Vector3(euler.x, euler.y, angle * Mathf::Rad2Deg));
      rb->syncedAngle_ = angle;
    }
    // Moved by the simulation, not by code.
    rb->seenVersion_ = t.placementVersion();
    // Collider transforms below the body moved along with it. Without this, the next full sync
    // would take each for a move by code.
    for (Collider2D* collider : rb->colliders_) collider->seenVersion_ = collider->transform()->placementVersion();
  }
}

// ---------------------------------------------------------------- filtering and queries

bool PhysicsWorld2D::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Box2D's own group, category and mask rules come first; the layer matrix can only narrow them
  // further. A fixture without a collider is judged by those rules alone.
  if (!b2ContactFilter::ShouldCollide(a, b)) return false;
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  if (!ca || !cb) return true;
  return LayerCollisionMatrix::Collides(ca->gameObject()->layer(), cb->gameObject()->layer());
}

void PhysicsWorld2D::ContactGate::PreSolve(b2Contact* contact, const b2Manifold*) {
  for (const b2Fixture* fixture : {contact->GetFixtureA(), contact->GetFixtureB()}) {
    Collider2D* collider = ColliderOf(fixture);
    if (collider && !collider->AcceptsContact(*contact, *fixture)) {
      // One refusal is enough. Box2D enables the contact again at its next update, so the question
      // is asked anew each step.
      contact->SetEnabled(false);
      return;
    }
  }
}

void PhysicsWorld2D::RefilterAll() {
  // Walks Box2D's list, not bodies_, to include the static bodies that colliders own. Refilter
  // marks existing contacts for checking and lets new pairs form at the next step.
  for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
}

float PhysicsWorld2D::ReachFrom(Vector2 origin) {
  // The box around all fixtures is rebuilt on the first request after a change and reused until
  // the next.
  if (boundsStale_) {
    boundsStale_ = false;
    hasBounds_ = false;
    for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
      if (!body->IsEnabled()) continue;  // no proxies, so no bounds
      for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        const int children = f->GetShape()->GetChildCount();
        for (int i = 0; i < children; ++i) {
          const b2AABB& box = f->GetAABB(i);
          if (hasBounds_) {
            bounds_.Combine(box);
          } else {
            // The first box replaces bounds_ outright; combining would mix in stale values or the
            // zero box at the origin.
            bounds_ = box;
            hasBounds_ = true;
          }
        }
      }
    }
  }
  if (!hasBounds_) return 0.0f;
  // Takes the farther side on each axis, which gives the farthest corner. With bounds from (0, 0)
  // to (10, 7) and origin (2, 1), dx is 8 and dy is 6, so the reach is 10 + 1 = 11; the extra unit
  // keeps that corner inside the ray.
  const float dx = std::max(std::abs(origin.x - bounds_.lowerBound.x), std::abs(origin.x - bounds_.upperBound.x));
  const float dy = std::max(std::abs(origin.y - bounds_.lowerBound.y), std::abs(origin.y - bounds_.upperBound.y));
  return std::sqrt(dx * dx + dy * dy) + 1.0f;
}

namespace {
// Walking every fixture for the world's reach is left to rays long enough to lose precision.
constexpr float kLongRay = 1e4f;
}  // namespace

std::optional<PhysicsWorld2D::CastRay> PhysicsWorld2D::PrepareRay(Vector2 origin, Vector2 direction, float distance) {
  // Infinity is a valid distance, so only NaN is refused for it.
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) {
    Log::ErrorF("Physics2D.Raycast from {} along {}: the ray is not finite", origin, direction);
    return std::nullopt;
  }
  const Vector2 unit = direction.normalized();
  if (unit.ExactlyEquals(Vector2::zero()) || !(distance > 0.0f)) return std::nullopt;
  // With a reach of 11, an infinite ray is cast to 11, while one of 500 stays at 500 because it is
  // under kLongRay.
  const float length = distance <= kLongRay ? distance : std::min(distance, ReachFrom(origin));
  // A long ray in a world without fixtures has a reach of 0 and ends here.
  if (!(length > 0.0f)) return std::nullopt;
  return CastRay{unit, length};
}

int PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, RaycastHit2D* results, int capacity, float distance,
                            int layerMask) {
  if (!results || capacity <= 0) return 0;
  SyncPending();
  const std::optional<CastRay> ray = PrepareRay(origin, direction, distance);
  if (!ray) return 0;
  // Both lengths are handed on: the shortened one to cast and the distance the caller asked for.
  return raycast_.Run(world_, revision_, origin, ray->unit, ray->length, distance, layerMask, results, capacity);
}

void PhysicsWorld2D::RaycastFan(Vector2 centre, std::span<const Physics2D::Ray> rays, RaycastHit2D* results,
                                int capacity, int* counts, int layerMask) {
  if (!counts) return;
  // Cleared before the early returns, so a ray that is skipped or cannot be cast reports no hits.
  std::fill(counts, counts + rays.size(), 0);
  if (!results || capacity <= 0) return;
  SyncPending();
  fanRays_.clear();
  for (std::size_t i = 0; i < rays.size(); ++i) {
    const Physics2D::Ray& ray = rays[i];
    const std::optional<CastRay> prepared = PrepareRay(ray.origin, ray.direction, ray.distance);
    if (!prepared) continue;
    fanRays_.push_back({ray.origin, prepared->unit, prepared->length, ray.distance,
                        results + i * static_cast<std::size_t>(capacity), capacity, counts + i});
  }
  raycast_.RunFan(world_, revision_, centre, fanRays_, layerMask);
}

}  // namespace eng
