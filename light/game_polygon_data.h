#pragma once
// One registration of an owner in a polygon group.
#include "engine/geometry/path.h"
#include "light/clip_shape_cache.h"
#include "light/polygon_owner_handle.h"

namespace PolygonNs {

struct GamePolygonData {
  PolygonOwnerHandle Owner;
  // A copy of the owner's input, taken at registration and whenever the owner reports a change.
  eng::PathsD basePolygons;
  // The owner said basePolygons are ray strips.
  bool rayStrips = false;
  // basePolygons after the group's influencers; set by the group's first recompute after registration.
  eng::PathsD outputPolygons;
  bool hasOutput = false;
  // Facts about basePolygons for the culled booleans; reset whenever basePolygons is replaced.
  ClipShapeCache baseFacts;
};

}  // namespace PolygonNs
