/*
 * Keeps a collider's settings and its list of fixtures, and tells the world when they must change.
 * Trigger and material changes go straight to the existing fixtures, while offset and shape
 * changes mark the collider dirty and queue it for the next sync. The bounds and point queries
 * sync pending work first, so they see changes made just before them.
 */
#include "engine/physics/collider2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world2d.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

using physics_detail::ColliderOf;
using physics_detail::IsFinite;
using physics_detail::ToB2;

Collider2D::~Collider2D() {
  if (world_) world_->RemoveCollider(*this, false);
}

void Collider2D::OnEnable() {
  // Registration comes first, so the activity hook runs with the collider already handed to the
  // world.
  PhysicsWorld2D::Current().AddCollider(*this);
  OnActivityChanged();
}

void Collider2D::OnDisable() {
  OnActivityChanged();
  // Last: the exit hooks it delivers may do anything.
  if (world_) world_->RemoveCollider(*this, true);
}

void Collider2D::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider2D::SetOffset(Vector2 offset) {
  if (!IsFinite(offset)) {
    Log::ErrorF("{}: offset {} is not finite; ignored", ToString(), offset);
    return;
  }
  if (offset.ExactlyEquals(offset_)) return;
  offset_ = offset;
  MarkShapeDirty();
}

void Collider2D::SetSharedMaterial(const std::optional<PhysicsMaterial2D>& material) {
  if (!IsFinite(material)) {
    Log::ErrorF("{}: material friction {} and bounciness {} must be finite; ignored", ToString(), material->friction,
                material->bounciness);
    return;
  }
  material_ = material;
  ApplyMaterial();
}

PhysicsMaterial2D Collider2D::effectiveMaterial() const {
  if (material_) return *material_;
  if (attached_ && attached_->sharedMaterial()) return *attached_->sharedMaterial();
  return PhysicsMaterial2D{};
}

void Collider2D::ApplyMaterial() {
  // The contact walk below takes the body from the first fixture, so there must be one.
  if (fixtures_.empty()) return;
  const PhysicsMaterial2D material = effectiveMaterial();
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(material.friction);
    f->SetRestitution(material.bounciness);
  }
  // Contacts mix the surfaces once when they start; existing ones are told again.
  for (b2ContactEdge* edge = fixtures_.front()->GetBody()->GetContactList(); edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    // The list belongs to the whole body, so it also holds contacts of other colliders attached to
    // it; those are left alone.
    if (ColliderOf(contact->GetFixtureA()) == this || ColliderOf(contact->GetFixtureB()) == this) {
      contact->ResetFriction();
      contact->ResetRestitution();
    }
  }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const Transform* t = transform(); t; t = t->parent()) {
    for (const auto& component : t->gameObject()->components()) {
      auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
      // A Rigidbody2D without a Box2D body is passed over and the search goes on, first among its
      // siblings and then up the parents.
      if (rb && rb->body_) return rb;
    }
  }
  return nullptr;
}

void Collider2D::ForgetFixtures() {
  // Only the pointers are dropped here. The list is emptied before the hook, so an override sees a
  // fixtureCount() of 0.
  fixtures_.clear();
  OnFixturesDestroyed();
}

void Collider2D::MarkShapeDirty() {
  // Set even without a world, so a change made while disabled is remembered.
  shapeDirty_ = true;
  if (world_) world_->Enqueue(*this);
}

Bounds Collider2D::bounds() const {
  if (world_) world_->SyncPending();
  bool any = false;
  b2AABB total;
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* shape = f->GetShape();
    const b2Transform& xf = f->GetBody()->GetTransform();
    // Polygons and edges carry a skin of m_radius around them; the bounds are of the shape itself.
    const float skin = shape->GetType() == b2Shape::e_circle ? 0.0f : shape->m_radius;
    for (int i = 0; i < shape->GetChildCount(); ++i) {
      b2AABB box;
      shape->ComputeAABB(&box, xf, i);
      // With a skin of 0.01, a box reported from -0.51 to 0.51 becomes -0.5 to 0.5.
      box.lowerBound += b2Vec2(skin, skin);
      box.upperBound -= b2Vec2(skin, skin);
      if (any) {
        total.Combine(box);
      } else {
        // A new b2AABB has no defined values, so the first box is copied rather than combined.
        total = box;
        any = true;
      }
    }
  }
  const Vector3 at = transform()->position();
  if (!any) return Bounds(at, Vector3::zero());
  const b2Vec2 center = total.GetCenter();
  const b2Vec2 size = total.upperBound - total.lowerBound;
  return Bounds(Vector3(center.x, center.y, at.z), Vector3(size.x, size.y, 0.0f));
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (!IsFinite(point)) return false;
  if (world_) world_->SyncPending();
  for (const b2Fixture* f : fixtures_) {
    // Fixtures on a disabled body never match here, although bounds() still counts them.
    if (f->GetBody()->IsEnabled() && f->TestPoint(ToB2(point))) return true;
  }
  return false;
}

}  // namespace eng
