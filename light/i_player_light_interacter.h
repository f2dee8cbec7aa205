#pragma once
// How a level object answers the player's light. The light finds it as a component on the object of the collider a
// ray hit; the component's enabled flag plays no part.
#include <vector>

#include "engine/physics/raycast_hit2d.h"
#include "light/line.h"

class IPlayerLightInteracter {
 public:
  virtual ~IPlayerLightInteracter() = default;

  // The part of a ray beyond the hit point (hit point, the ray's direction, what is left of its distance), and the
  // hit itself.
  virtual void AddLine(const Line& line, const eng::RaycastHit2D& hit) = 0;
  // The rays to cast as the next batch, or null for none. The list stays valid until Clear.
  virtual const std::vector<Line>* Submit() = 0;
  // Forgets the rays received.
  virtual void Clear() = 0;
  // Whether a ray stops at this object.
  virtual bool BlockLine() = 0;
};
