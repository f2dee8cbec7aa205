#pragma once
// Source and sink of a polygon group's polygons: the manager polls the owner each frame, copies its input when it
// reports a change and hands it back its own polygons after the group's influencers.
#include "engine/geometry/path.h"

namespace PolygonNs {

class IGamePolygonOwner {
 public:
  virtual ~IGamePolygonOwner() = default;

  // The owner's current polygons, in world coordinates.
  virtual const eng::PathsD& GetInputPolygons() = 0;
  // Whether every input polygon is a ray strip (eng::TriangulateRayStrips), so it can be drawn without the general
  // triangulation.
  virtual bool InputsAreRayStrips() const { return false; }
  // Whether the input changed since the last ClearDirty.
  virtual bool IsDirty() = 0;
  // Whether the owner, dirty at every poll because it works its polygons out anew each frame (a light, a converter),
  // mostly hands in what it handed in last time: an input equal to the copy the manager holds then leaves the group
  // as it is.
  virtual bool InputMayRepeat() const { return false; }
  virtual void ClearDirty() = 0;
  // The owner's own polygons after the group's influencers (not the group's combined result).
  virtual void UpdatePolygons(const eng::PathsD& newData) = 0;
};

}  // namespace PolygonNs
