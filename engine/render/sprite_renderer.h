#pragma once
// Draws a sprite at its object's transform, tinted and optionally mirrored, in a sorting layer and order.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace eng {

class SpriteRenderer : public Behaviour {
 public:
  Ref<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  Ref<Material> sharedMaterial;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  template <class V>
  void Visit(V& v) {
    v("sprite", sprite);
    v("color", color);
    v("flipX", flipX);
    v("flipY", flipY);
    v("sharedMaterial", sharedMaterial);
    v("sortingLayer", sortingLayer);
    v("sortingOrder", sortingOrder);
  }
};

}  // namespace eng
