/*
 * Passes static calls on to the current engine's physics world. Gravity and rays go straight to
 * the world, while layer pairs are stored in the collision matrix first and the world is then told
 * to filter again.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/physics_world2d.h"

namespace eng {

Vector2 Physics2D::gravity() { return PhysicsWorld2D::Current().gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld2D::Current().SetGravity(gravity); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!LayerCollisionMatrix::SetIgnore(layerA, layerB, ignore)) {
    Log::ErrorF("IgnoreLayerCollision: layers {} and {} must be within 0..31", layerA, layerB);
    return;
  }
  // Existing() avoids making a world just for this: without one there are no fixtures to refilter,
  // and a later world reads the matrix when it filters.
  if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !LayerCollisionMatrix::Collides(layerA, layerB);
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, RaycastHit2D* results, int capacity, float distance,
                       int layerMask) {
  return PhysicsWorld2D::Current().Raycast(origin, direction, results, capacity, distance, layerMask);
}

void Physics2D::RaycastFan(Vector2 centre, std::span<const Ray> rays, RaycastHit2D* results, int capacity, int* counts,
                           int layerMask) {
  PhysicsWorld2D::Current().RaycastFan(centre, rays, results, capacity, counts, layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D hit;
  // A capacity of 1 keeps the nearest hit; with no hit, the default-made result is returned as it
  // is.
  PhysicsWorld2D::Current().Raycast(origin, direction, &hit, 1, distance, layerMask);
  return hit;
}

}  // namespace eng
