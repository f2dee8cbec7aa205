/*
 * Ties the light components and two enums to the string names given to the engine's registries.
 * Each name is a literal written apart from its C++ type, so renaming a class here leaves its
 * registered name as it was.
 */
#include "light/light_types.h"

#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"
#include "light/collider_polygon_owner.h"
#include "light/game_polygon_event.h"
#include "light/player_light.h"
#include "light/player_light_blocker.h"
#include "light/player_light_converter.h"
#include "light/player_light_reflecter.h"
#include "light/polygon_group_view.h"
#include "light/polygon_manager.h"
#include "light/template_influencer.h"
#include "light/tile_collider_owner.h"

namespace PolygonNs {

void RegisterLightTypes() {
  eng::ComponentRegistry::Register<PolygonManager>("PolygonManager");
  eng::ComponentRegistry::Register<PlayerLight>("PlayerLight");
  eng::ComponentRegistry::Register<PlayerLightBlocker>("PlayerLightBlocker");
  eng::ComponentRegistry::Register<PlayerLightReflecter>("PlayerLightReflecter");
  eng::ComponentRegistry::Register<PlayerLightConverter>("PlayerLightConverter");
  eng::ComponentRegistry::Register<ColliderPolygonOwner>("ColliderPolygonOwner");
  eng::ComponentRegistry::Register<TileColliderOwner>("TileColliderOwner");
  eng::ComponentRegistry::Register<PolygonGroupView>("PolygonGroupView");
  // Values and texts are paired by hand, so a new enum member has no name until it gets an entry.
  eng::RegisterEnumNames<GamePolygonEvent>({{GamePolygonEvent::OnGroupChange, "OnGroupChange"}});
  using Type = TemplateInfluencer::InfluenceType;
  // Each pair carries its own value, so the order need not follow the enum's declaration.
  eng::RegisterEnumNames<Type>(
      {{Type::Xor, "Xor"}, {Type::Difference, "Difference"}, {Type::Union, "Union"}, {Type::Intersect, "Intersect"}});
}

}  // namespace PolygonNs
