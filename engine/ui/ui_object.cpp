/*
 * Builds a named object, parents it without keeping its world placement, then adds its rectangle.
 */
#include "engine/ui/ui_object.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace eng {

RectTransform* CreateUIObject(std::string name, RectTransform* parent) {
  GameObject* object = GameObject::Create(std::move(name));
  if (parent) object->transform()->SetParent(parent->transform(), false);
  return object->AddComponent<RectTransform>();
}

}  // namespace eng
