#pragma once
// Feeds a tile map's outline to a polygon group and takes the group's result back as the level's collision. At
// creation the outline of the object's composite collider is copied into a polygon collider (added when missing) and
// the tile colliders go; from then on the outline only follows the transform.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/geometry/path.h"
#include "engine/physics/composite_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/material.h"
#include "light/i_game_polygon_owner.h"
#include "light/transform_cache_data.h"

namespace PolygonNs {

class TileColliderOwner : public eng::Behaviour, public IGamePolygonOwner {
 public:
  std::string key;
  // Put on the object's tile map renderer when set.
  eng::Ref<eng::Material> spriteMat;
  // Holds the outline and receives the results.
  eng::Ref<eng::PolygonCollider2D> polygonCollider;
  // The outline in world coordinates, rebuilt by every GetInputPolygons.
  eng::PathsD inputPaths;
  // The outline in the collider's local space, taken once at creation.
  eng::PathsD originLocalPaths;
  TransformCacheData transformCacheData;

  template <class V>
  void Visit(V& v) {
    v("key", key);
    v("spriteMat", spriteMat);
  }

  // Sets the polygon collider's paths to the composite's outline. Logs an error and changes nothing when either is
  // missing.
  static void ConvertCompositeToPolygon(const eng::CompositeCollider2D* compositeCollider,
                                        eng::PolygonCollider2D* polygonCollider);

  const eng::PathsD& GetInputPolygons() override;
  // Whether the collider's world position, Euler angles or world scale changed since the last ClearDirty.
  bool IsDirty() override;
  void ClearDirty() override;
  // Writes every path of the result into the collider.
  void UpdatePolygons(const eng::PathsD& newData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace PolygonNs
