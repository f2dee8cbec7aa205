#pragma once
// What the contact callbacks and the contact queries report. From the receiver's point of view: `collider` is the
// other collider, `otherCollider` the receiver's own, and normals point away from the other surface toward the
// receiver's body.
#include <vector>

#include "engine/core/math/vector2.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;
  // Negative while the shapes overlap.
  float separation = 0.0f;
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  // The other collider's body; null for a collider without a Rigidbody2D.
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
};

class Collision2D {
 public:
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  // Empty for an exit.
  std::vector<ContactPoint2D> contacts;
  // Velocity of the other body relative to the receiver's, as it was before the step that made the contact.
  Vector2 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  // Throws std::out_of_range for a bad index.
  const ContactPoint2D& GetContact(int index) const;
  // The other collider's object, and the other body's transform (the collider's own when it has no body).
  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace eng
