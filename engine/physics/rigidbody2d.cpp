/*
 * Keeps a body's settings in fields and mirrors them on a Box2D body whenever one exists. Numeric
 * setters refuse values that are not finite, store the accepted one, then pass it to body_;
 * without a body the stored value waits. Forces are the exception and are not stored. Enabling
 * registers with the current PhysicsWorld2D, while disabling and destruction leave through world_.
 * Angles are degrees here and radians in Box2D, and whatever makes Box2D recompute mass must be
 * followed by ApplyMass.
 */
#include "engine/physics/rigidbody2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world2d.h"

namespace eng {

using physics_detail::FromB2;
using physics_detail::IsFinite;
using physics_detail::ToB2;

namespace physics_detail {
// Dynamic shares the final return, so a value outside the enum also gives a dynamic body.
b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}
}  // namespace physics_detail

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Current().AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  // Setting the same type again must not disturb the body's contacts.
  if (type == bodyType_) return;
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  // SetType drops the body's contacts and Box2D would find them again only after the next step, a false exit and
  // enter; SetTransform finds them now, so the next step sees them touching.
  body_->SetTransform(body_->GetPosition(), body_->GetAngle());
  // SetType recomputes the mass from the fixtures, so the explicit mass has to be put back. This
  // must follow SetType, because ApplyMass acts only on a body that is already dynamic.
  ApplyMass();
  world_->InvalidateBounds();
}

// The simulation changes the body's velocity, so the body is asked first and the field answers
// only without one.
Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (!IsFinite(velocity)) {
    Log::ErrorF("Rigidbody2D on '{}': velocity {} is not finite; ignored", name(), velocity);
    return;
  }
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!IsFinite(degreesPerSecond)) {
    Log::ErrorF("Rigidbody2D on '{}': angular velocity {} is not finite; ignored", name(), degreesPerSecond);
    return;
  }
  // Stored even while rotation is frozen, though the body is then left alone. 180 degrees per
  // second reaches Box2D as about 3.14 radians per second.
  angularVelocity_ = degreesPerSecond;
  // Box2D's fixed rotation only blocks torques; a set angular velocity would still turn the body.
  if (body_ && !freezeRotation_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!IsFinite(force)) {
    Log::ErrorF("Rigidbody2D on '{}': force {} is not finite; ignored", name(), force);
    return;
  }
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) {
    // An impulse changes the velocity at once: 6 on a mass of 2 adds 3 to the speed. A force
    // instead accumulates and acts over the next step's duration.
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    body_->ApplyForceToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!IsFinite(scale)) {
    Log::ErrorF("Rigidbody2D on '{}': gravity scale {} is not finite; ignored", name(), scale);
    return;
  }
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  if (!IsFinite(mass) || !(mass > 0.0f)) {
    Log::ErrorF("Rigidbody2D on '{}': mass {} must be positive and finite; ignored", name(), mass);
    return;
  }
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  // A change of this flag zeroes the body's spin and recomputes its mass from the fixtures, hence
  // ApplyMass afterwards.
  body_->SetFixedRotation(freeze);
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated == simulated_) return;
  simulated_ = simulated;
  if (!body_) return;
  body_->SetEnabled(simulated);
  world_->InvalidateBounds();
}

void Rigidbody2D::SetSharedMaterial(const std::optional<PhysicsMaterial2D>& material) {
  if (!IsFinite(material)) {
    Log::ErrorF("Rigidbody2D on '{}': material friction {} and bounciness {} must be finite; ignored", name(),
                material->friction, material->bounciness);
    return;
  }
  sharedMaterial_ = material;
  // Colliders with their own material keep it. Clearing the body's material takes the same path.
  for (Collider2D* collider : colliders_) {
    if (!collider->sharedMaterial()) collider->ApplyMaterial();
  }
}

// This is the body's origin, not its centre of mass.
Vector2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform()->position().xy(); }

float Rigidbody2D::rotation() const {
  return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform()->eulerAngles().z;
}

int Rigidbody2D::GetContacts(ContactPoint2D* out, int capacity) const {
  if (!out || capacity <= 0) return 0;
  // With 5 contacts and a capacity of 3, the first 3 are copied.
  const int count = std::min(capacity, contactCount());
  std::copy_n(contacts_.begin(), count, out);
  return count;
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Box2D derives mass from the fixtures' area; keep their centre and inertia shape but scale to the mass asked for.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  // Inertia is proportional to mass for a fixed shape. A 2 by 2 box at density 1 has mass 4 and
  // inertia of about 2.67 about its centre; asked for mass 2, scale is 0.5 and the inertia becomes
  // about 1.33. The other branch avoids dividing by zero when the fixtures give no mass.
  const float scale = data.mass > 0.0f ? mass_ / data.mass : mass_;
  data.mass = mass_;
  data.I *= scale;
  // Box2D asserts a positive inertia about the centre; where rounding says otherwise the body just does not turn.
  if (!(data.I - data.mass * b2Dot(data.center, data.center) > 0.0f)) data.I = 0.0f;
  body_->SetMassData(&data);
}

}  // namespace eng
