/*
 * Gives checked access to a collision's contacts and finds the other side's object and transform.
 * The object is the collider's, while the transform prefers the body's, so the two may differ when
 * the collider sits below its body.
 */
#include "engine/physics/collision2d.h"

#include <stdexcept>
#include <string>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

const ContactPoint2D& Collision2D::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) {
    throw std::out_of_range("Collision2D contact index " + std::to_string(index) + " is out of range (" +
                            std::to_string(contactCount()) + " contacts)");
  }
  return contacts[static_cast<std::size_t>(index)];
}

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Transform* Collision2D::transform() const {
  if (rigidbody) return rigidbody->transform();
  return collider ? collider->transform() : nullptr;
}

}  // namespace eng
