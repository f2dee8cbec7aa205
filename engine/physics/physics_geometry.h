#pragma once
// The physics service's only door to the geometry service (non-zero unions and convex decomposition). Without the
// geometry service built in, polygon and outline shapes come out empty and one error is logged.
#include <vector>

#include "engine/core/math/vector2.h"

namespace eng::physics_geometry {

using Paths = std::vector<std::vector<Vector2>>;

bool Available();
// Convex pieces of at most 8 points (slivers dropped) of the non-zero union of the paths.
Paths SolidPieces(const Paths& paths);
// Boundary loops (outer ones and holes) of the non-zero union of the paths.
Paths UnionOutline(const Paths& paths);

}  // namespace eng::physics_geometry
