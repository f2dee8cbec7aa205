#pragma once
// One light ray: where it starts, where it points (its length is not relied on) and how far it reaches.
#include "engine/core/math/vector2.h"

struct Line {
  eng::Vector2 Position;
  eng::Vector2 Dir;
  float Distance = 0;

  Line() = default;
  Line(eng::Vector2 position, eng::Vector2 dir, float distance) : Position(position), Dir(dir), Distance(distance) {}
};
