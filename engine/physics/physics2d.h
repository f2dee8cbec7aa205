#pragma once
// Static entry points of the 2D physics service, acting on the current engine's world.
#include <span>

#include "engine/core/math/mathf.h"
#include "engine/core/math/vector2.h"
#include "engine/physics/raycast_hit2d.h"

namespace eng {

class Physics2D {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;

  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);

  // For the current engine; existing contacts between the layers end at the next step.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // Every collider along the ray, one hit per collider (its nearest point), nearest first; at most `capacity` are
  // written and their count returned. Disabled colliders and layers outside the mask are skipped; triggers are hit.
  // A ray starting inside a collider hits it at distance 0 with normal -direction. A zero direction or a distance
  // that is not positive finds nothing.
  static int Raycast(Vector2 origin, Vector2 direction, RaycastHit2D* results, int capacity,
                     float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
  // One ray of RaycastFan.
  struct Ray {
    Vector2 origin;
    Vector2 direction;
    float distance = Mathf::Infinity;
  };
  // Casts each ray as Raycast does: ray i's hits go to results[i * capacity ...] and their count to counts[i]. For a
  // light's fan: rays along lines through `centre`, each starting on its line at or beyond it, in the order their
  // directions turn, are cast together for much less than one by one. Any rays are cast right; others are cast one
  // by one.
  static void RaycastFan(Vector2 centre, std::span<const Ray> rays, RaycastHit2D* results, int capacity, int* counts,
                         int layerMask = DefaultRaycastLayers);
  // The nearest hit; its collider is null when nothing was hit.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                              int layerMask = DefaultRaycastLayers);
};

}  // namespace eng
