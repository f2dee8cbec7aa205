/*
 * Gathers the rays of a light cast, turns them into one polygon on Submit and leaves it for the
 * manager's next poll. The group's result returns through UpdatePolygons as the collider's shape.
 */
#include "light/player_light_converter.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "light/polygon_manager.h"
#include "light/polygon_util.h"

// The line starts at the hit point with the distance left: a ray of 8 stopped after 3 arrives with
// 5.
void PlayerLightConverter::AddLine(const Line& line, const eng::RaycastHit2D&) { lines.push_back(line); }

const std::vector<Line>* PlayerLightConverter::Submit() {
  paths.assign(1, PolygonUtil::ConvertLinesToPolygon(lines, 0, static_cast<int>(lines.size())));
  return nullptr;
}

void PlayerLightConverter::UpdatePolygons(const eng::PathsD& newData) {
  if (eng::PolygonCollider2D* collider = polyCollider.get()) PolygonUtil::SetPolygonColliderByPathsD(*collider, newData);
}

void PlayerLightConverter::OnEnable() {
  if (!polyCollider) polyCollider = GetComponent<eng::PolygonCollider2D>();
  if (!polyCollider) {
    // Without a collider the lit area would have nowhere to go; the converter still stops light.
    eng::Log::ErrorF("{}: no PolygonCollider2D to shape; the converter is not registered", ToString());
    return;
  }
  PolygonNs::PolygonManager::Instance()->RegistPolygonData(key, this);
  registered_ = true;
}

void PlayerLightConverter::OnDisable() {
  // An enable that found no collider registered nothing, and unregistering then would log an
  // error.
  if (!registered_) return;
  registered_ = false;
  PolygonNs::PolygonManager::Instance()->UnregistPolygonData(key, this);
}
