/*
 * Checks and stores the radius and emits one circle around the local origin. A zero radius is
 * accepted, and an unchanged one causes no rebuild.
 */
#include "engine/physics/circle_collider2d.h"

#include "engine/core/log.h"
#include "engine/physics/box2d_convert.h"

namespace eng {

void CircleCollider2D::SetRadius(float radius) {
  if (!physics_detail::IsFinite(radius) || radius < 0.0f) {
    Log::ErrorF("{}: radius {} must be finite and not negative; ignored", ToString(), radius);
    return;
  }
  if (radius == radius_) return;
  radius_ = radius;
  MarkShapeDirty();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) { sink.AddCircle(Vector2::zero(), radius_); }

}  // namespace eng
