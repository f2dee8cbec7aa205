/*
 * Checks and stores the box size and emits one box around the local origin. Zero sizes are
 * accepted, and an unchanged size causes no rebuild.
 */
#include "engine/physics/box_collider2d.h"

#include "engine/core/log.h"
#include "engine/physics/box2d_convert.h"

namespace eng {

void BoxCollider2D::SetSize(Vector2 size) {
  if (!physics_detail::IsFinite(size) || size.x < 0.0f || size.y < 0.0f) {
    Log::ErrorF("{}: size {} must be finite and not negative; ignored", ToString(), size);
    return;
  }
  if (size.ExactlyEquals(size_)) return;
  size_ = size;
  MarkShapeDirty();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) { sink.AddBox(Vector2::zero(), size_); }

}  // namespace eng
