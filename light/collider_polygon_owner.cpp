/*
 * Ties a polygon collider to the group named by key: enabling captures the authored path and
 * registers, disabling unregisters. In between, the captured path goes out in world space and
 * results are written into the collider. IsDirty and ClearDirty work as a pair on cached transform
 * values, and only ClearDirty updates them.
 */
#include "light/collider_polygon_owner.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "light/polygon_manager.h"
#include "light/polygon_util.h"
#include "light/transform_cache_data.h"

namespace PolygonNs {

void ColliderPolygonOwner::OnEnable() {
  if (!polyCollider) polyCollider = GetComponent<eng::PolygonCollider2D>();
  if (!polyCollider) {
    eng::Log::ErrorF("{}: no PolygonCollider2D to feed group {}; the owner is not registered", ToString(), key);
    return;
  }
  // Later enables start again from the authored shape: taking the collider's current path instead would make a cut
  // permanent whenever level objects are switched off and on.
  if (!capturedAuthoredShape_) {
    localPoints = polyCollider->points();
    capturedAuthoredShape_ = true;
  }
  basePaths.assign(1, eng::PathD());
  // The shape has to be captured by now, because registration takes a copy of the owner's input.
  PolygonManager::Instance()->RegistPolygonData(key, this);
  registered_ = true;
  if (spriteMat) {
    if (auto* renderer = GetComponent<eng::SpriteRenderer>()) renderer->sharedMaterial = spriteMat;
  }
}

void ColliderPolygonOwner::OnDisable() {
  // An enable that found no collider did not register, so there is nothing to withdraw.
  if (!registered_) return;
  registered_ = false;
  PolygonManager::Instance()->UnregistPolygonData(key, this);
}

const eng::PathsD& ColliderPolygonOwner::GetInputPolygons() {
  // Keeps the count at one path even when the collider is gone; that path is then empty.
  basePaths.resize(1);
  eng::PathD& basePath = basePaths[0];
  basePath.clear();
  if (const eng::PolygonCollider2D* collider = polyCollider.get()) {
    const eng::Transform& transform = *collider->transform();
    basePath.reserve(localPoints.size());
    for (const eng::Vector2& point : localPoints) {
      basePath.push_back(PolygonUtil::PointD(transform.TransformPoint(point).xy()));
    }
  }
  return basePaths;
}

bool ColliderPolygonOwner::IsDirty() {
  const eng::Transform& own = *transform();
  // An unchanged version settles it without comparing vectors, while a changed one only leads to
  // the comparison below. Before the first ClearDirty clean_ is false, so the initial version 0 is
  // not taken for a match.
  if (clean_ && own.placementVersion() == cleanVersion_) return false;
  return TransformCacheData::Differs(own.position(), cachePos) ||
         TransformCacheData::Differs(own.eulerAngles(), cacheRot) ||
         TransformCacheData::Differs(own.localScale(), cacheScale);
}

void ColliderPolygonOwner::ClearDirty() {
  const eng::Transform& own = *transform();
  cachePos = own.position();
  cacheRot = own.eulerAngles();
  cacheScale = own.localScale();
  // Stored together with the values above, so that an equal version vouches for all three caches.
  cleanVersion_ = own.placementVersion();
  clean_ = true;
}

void ColliderPolygonOwner::UpdatePolygons(const eng::PathsD& newData) {
  if (eng::PolygonCollider2D* collider = polyCollider.get()) PolygonUtil::SetPolygonColliderByPathsD(*collider, newData);
}

}  // namespace PolygonNs
