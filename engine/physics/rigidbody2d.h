#pragma once
// A Box2D body driving its object's transform. Settings made while the object is inactive apply when the body is
// made. Bodies never sleep; mass is explicit and kept through body type and fixture changes.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_material2d.h"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
 public:
  template <class V>
  void Visit(V& v) {
    v("bodyType", bodyType_);
    v("gravityScale", gravityScale_);
    v("mass", mass_);
    v("freezeRotation", freezeRotation_);
    v("simulated", simulated_);
    v("sharedMaterial", sharedMaterial_);
  }

  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);

  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);

  float mass() const { return mass_; }
  void SetMass(float mass);

  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  // The body's material: every collider on it without a material of its own uses it, existing contacts included.
  // None leaves those colliders with the default material.
  const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(const std::optional<PhysicsMaterial2D>& material);

  // A body that is not simulated takes part in no contact and no query.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  // The body's placement (the transform's until a body exists); rotation in degrees.
  Vector2 position() const;
  float rotation() const;

  // Touching solid contacts as of the latest physics step, one record per manifold point. Copies at most
  // `capacity` records and returns how many it copied.
  int GetContacts(ContactPoint2D* out, int capacity) const;
  int contactCount() const { return static_cast<int>(contacts_.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  friend class ContactTracker;
  friend class Collider2D;

  void ApplyMass();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  std::optional<PhysicsMaterial2D> sharedMaterial_;
  // Kept while there is no body.
  Vector2 velocity_;
  float angularVelocity_ = 0.0f;

  PhysicsWorld2D* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;  // whose fixtures sit on body_
  std::uint64_t seenVersion_ = 0;       // transform placement last synced with the body
  float syncedAngle_ = 0.0f;            // body angle last written to or read from the transform
  Vector2 preStepVelocity_;
  std::vector<ContactPoint2D> contacts_;
};

}  // namespace eng
