#pragma once
// Feeds the first path of a polygon collider to a polygon group and takes the group's result for it back as the
// collider's shape, so the level's collision follows what the group's influencers make of it (level geometry with the
// light cut out). It reports a change only when its transform moves, turns or is rescaled.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "engine/geometry/path.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/material.h"
#include "light/i_game_polygon_owner.h"

namespace PolygonNs {

class ColliderPolygonOwner : public eng::Behaviour, public IGamePolygonOwner {
 public:
  std::string key;
  // The one on its own object when unset.
  eng::Ref<eng::PolygonCollider2D> polyCollider;
  // Put on the object's sprite renderer when set.
  eng::Ref<eng::Material> spriteMat;
  // The collider's first path in its local space as authored: taken at the first enable and kept, so the results
  // written into the same collider never become the input.
  std::vector<eng::Vector2> localPoints;
  // The input handed to the manager: exactly one path, the first path in world coordinates.
  eng::PathsD basePaths;
  eng::Vector3 cachePos;
  eng::Vector3 cacheRot;
  eng::Vector3 cacheScale;

  template <class V>
  void Visit(V& v) {
    v("key", key);
    v("polyCollider", polyCollider);
    v("spriteMat", spriteMat);
  }

  // localPoints in world coordinates, through the collider's transform.
  const eng::PathsD& GetInputPolygons() override;
  // Whether the world position, the Euler angles or the local scale changed since the last ClearDirty.
  bool IsDirty() override;
  void ClearDirty() override;
  // Writes only the paths that changed.
  void UpdatePolygons(const eng::PathsD& newData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool capturedAuthoredShape_ = false;
  bool registered_ = false;
  // The transform's placement version at the last ClearDirty: while it stays, nothing the caches hold can differ.
  std::uint64_t cleanVersion_ = 0;
  bool clean_ = false;
};

}  // namespace PolygonNs
