#pragma once
// Draws its object's tile map with a shared material.
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace eng {

class TilemapRenderer : public Behaviour {
 public:
  Ref<Material> sharedMaterial;

  template <class V>
  void Visit(V& v) {
    v("sharedMaterial", sharedMaterial);
  }
};

}  // namespace eng
