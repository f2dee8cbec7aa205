#pragma once
// Draws a sprite at its object's transform, tinted and optionally mirrored, in a sorting layer and order. The colour
// is the renderer's times the sprite's own (when it has one) times the material's.
#include "engine/core/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/world_placement.h"

namespace eng {

class SpriteRenderer : public Renderer {
 public:
  Ref<Sprite> sprite;
  Color color = Color::white();
  // Mirror the sprite about its object's position along its local x (or y) axis.
  bool flipX = false;
  bool flipY = false;

  template <class V>
  void Visit(V& v) {
    v("sprite", sprite);
    v("color", color);
    v("flipX", flipX);
    v("flipY", flipY);
    VisitRenderer(v);
  }

  void AddTo(DrawList& list) override;

 private:
  CachedPlacement placement_;
};

}  // namespace eng
