#include "light/polygon_group_view.h"

#include "engine/core/game_object.h"
#include "engine/render/polygon_renderer.h"
#include "light/game_polygon_group.h"
#include "light/polygon_manager.h"

namespace PolygonNs {

void PolygonGroupView::LateUpdate() {
  auto* renderer = GetComponent<eng::PolygonRenderer>();
  if (!renderer) return;
  GamePolygonGroup* group = nullptr;
  // An absent group shows nothing; equal data costs the renderer nothing.
  if (PolygonManager::Instance()->TryGetGroup(key, group) && group) {
    renderer->SetPaths(group->cacheData, group->rayStrips ? eng::PathShape::RayStrips : eng::PathShape::General);
  } else {
    renderer->SetPaths({});
  }
}

}  // namespace PolygonNs
