#include "light/light_types.h"

#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"
#include "light/game_polygon_event.h"
#include "light/polygon_manager.h"
#include "light/template_influencer.h"

namespace PolygonNs {

void RegisterLightTypes() {
  eng::ComponentRegistry::Register<PolygonManager>("PolygonManager");
  eng::RegisterEnumNames<GamePolygonEvent>({{GamePolygonEvent::OnGroupChange, "OnGroupChange"}});
  using Type = TemplateInfluencer::InfluenceType;
  eng::RegisterEnumNames<Type>(
      {{Type::Xor, "Xor"}, {Type::Difference, "Difference"}, {Type::Union, "Union"}, {Type::Intersect, "Intersect"}});
}

}  // namespace PolygonNs
