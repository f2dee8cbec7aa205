#pragma once
// Surface response of a collider, or of a body's colliders that have none of their own. Box2D mixes two surfaces as
// sqrt(friction a * friction b) and the larger bounciness.
namespace eng {

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;

  template <class V>
  void Visit(V& v) {
    v("friction", friction);
    v("bounciness", bounciness);
  }
};

}  // namespace eng
