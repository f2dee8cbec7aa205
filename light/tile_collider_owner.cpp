/*
 * Feeds a tile map's outline to a polygon group and writes the group's result into the object's
 * polygon collider. Awake stores the outline in originLocalPaths and the other methods only read
 * it, so a result written to the collider does not become part of the next input. Input goes from
 * local to world space and results come back the other way, both through the collider's transform.
 * The object is registered under its key while it is enabled.
 */
#include "light/tile_collider_owner.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/tilemap_collider2d.h"
#include "engine/render/tilemap_renderer.h"
#include "light/polygon_manager.h"
#include "light/polygon_util.h"

namespace PolygonNs {

void TileColliderOwner::Awake() {
  auto* composite = GetComponent<eng::CompositeCollider2D>();
  auto* polygon = GetComponent<eng::PolygonCollider2D>();
  if (!polygon) polygon = gameObject()->AddComponent<eng::PolygonCollider2D>();
  polygonCollider = polygon;
  auto* tiles = GetComponent<eng::TilemapCollider2D>();
  // Without a composite the polygon collider keeps the paths it has, and those are the outline.
  ConvertCompositeToPolygon(composite, polygon);
  // By now the outline has been copied. Left in place, these components would keep the full
  // outline solid beside the reshaped polygon collider.
  if (composite) eng::Destroy(composite);
  if (tiles) eng::Destroy(tiles);

  originLocalPaths.clear();
  std::vector<eng::Vector2> points;
  // Reads the polygon collider rather than the composite, so the outline is found in the same
  // place whether or not there was a composite.
  for (int i = 0; i < polygon->pathCount(); ++i) {
    polygon->GetPath(i, points);
    eng::PathD& path = originLocalPaths.emplace_back();
    path.reserve(points.size());
    for (const eng::Vector2& point : points) path.push_back(PolygonUtil::PointD(point));
  }

  if (spriteMat) {
    if (auto* renderer = GetComponent<eng::TilemapRenderer>()) renderer->sharedMaterial = spriteMat;
  }
}

void TileColliderOwner::ConvertCompositeToPolygon(const eng::CompositeCollider2D* compositeCollider,
                                                  eng::PolygonCollider2D* polygonCollider) {
  if (!compositeCollider || !polygonCollider) {
    eng::Log::Error("TileColliderOwner: assign both the CompositeCollider2D and the PolygonCollider2D");
    return;
  }
  const int count = compositeCollider->pathCount();
  // The count comes first so that each index set below exists and surplus old paths are gone.
  polygonCollider->SetPathCount(count);
  std::vector<eng::Vector2> points;
  for (int i = 0; i < count; ++i) {
    compositeCollider->GetPath(i, points);
    polygonCollider->SetPath(i, points);
  }
}

void TileColliderOwner::OnEnable() {
  // Taken before registering, so the object does not start out looking as if it had moved.
  transformCacheData.Sync(*transform());
  PolygonManager::Instance()->RegistPolygonData(key, this);
}

void TileColliderOwner::OnDisable() { PolygonManager::Instance()->UnregistPolygonData(key, this); }

const eng::PathsD& TileColliderOwner::GetInputPolygons() {
  inputPaths.clear();
  const eng::PolygonCollider2D* collider = polygonCollider.get();
  // With the collider gone the input is empty, not the outline from the call before.
  if (!collider) return inputPaths;
  const eng::Transform& space = *collider->transform();
  inputPaths.reserve(originLocalPaths.size());
  for (const eng::PathD& local : originLocalPaths) {
    eng::PathD& path = inputPaths.emplace_back();
    path.reserve(local.size());
    for (const eng::PointD& point : local) {
      path.push_back(PolygonUtil::PointD(space.TransformPoint(PolygonUtil::PointF(point)).xy()));
    }
  }
  return inputPaths;
}

bool TileColliderOwner::IsDirty() {
  const eng::PolygonCollider2D* collider = polygonCollider.get();
  // Awake takes the collider from this same object, so its transform is also the one the snapshot
  // was taken from.
  return transformCacheData.IsDirty(collider ? *collider->transform() : *transform());
}

void TileColliderOwner::ClearDirty() { transformCacheData.Sync(*transform()); }

void TileColliderOwner::UpdatePolygons(const eng::PathsD& newData) {
  eng::PolygonCollider2D* collider = polygonCollider.get();
  if (!collider) return;
  const eng::Transform& space = *collider->transform();
  // An empty result sets zero paths, which leaves the collider without a shape.
  collider->SetPathCount(static_cast<int>(newData.size()));
  std::vector<eng::Vector2> local;
  for (std::size_t i = 0; i < newData.size(); ++i) {
    PolygonUtil::ToLocalPoints(space, newData[i], local);
    collider->SetPath(static_cast<int>(i), local);
  }
}

}  // namespace PolygonNs
