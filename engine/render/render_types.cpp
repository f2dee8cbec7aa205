/*
 * Ties the render enums and component classes to fixed strings in one call, so that scene data can
 * refer to them by name.
 */
#include "engine/render/render_types.h"

#include "engine/core/type_names.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/component_registry.h"

namespace eng {

void RegisterRenderTypes() {
  // The strings are independent of the enumerators: renaming an enumerator in code leaves the data
  // name alone, while changing a string changes what data must say.
  RegisterEnumNames<BlendMode>({{BlendMode::Alpha, "Alpha"}, {BlendMode::Additive, "Additive"}});
  RegisterEnumNames<SpriteShape>({{SpriteShape::Rectangle, "Rectangle"}, {SpriteShape::Ellipse, "Ellipse"}});
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<TilemapRenderer>("TilemapRenderer");
  ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
  ComponentRegistry::Register<PolygonRenderer>("PolygonRenderer");
  ComponentRegistry::Register<Animator>("Animator");
}

}  // namespace eng
