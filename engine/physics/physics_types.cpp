/*
 * Ties each physics component and enum value to the text name that scene data knows it by. The
 * strings are written out by hand and do not follow the C++ identifiers, so renaming a class
 * leaves its registered name alone, while editing a string changes the name that is registered.
 */
#include "engine/physics/physics_types.h"

#include "engine/core/type_names.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/composite_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/tilemap.h"
#include "engine/physics/tilemap_collider2d.h"
#include "engine/scene/component_registry.h"

namespace eng {

void RegisterPhysicsTypes() {
  RegisterEnumNames<RigidbodyType2D>(
      {{RigidbodyType2D::Dynamic, "Dynamic"}, {RigidbodyType2D::Kinematic, "Kinematic"}, {RigidbodyType2D::Static, "Static"}});
  RegisterEnumNames<ForceMode2D>({{ForceMode2D::Force, "Force"}, {ForceMode2D::Impulse, "Impulse"}});
  ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
  ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
  ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
  ComponentRegistry::Register<Tilemap>("Tilemap");
  ComponentRegistry::Register<TilemapCollider2D>("TilemapCollider2D");
  ComponentRegistry::Register<CompositeCollider2D>("CompositeCollider2D");
}

}  // namespace eng
