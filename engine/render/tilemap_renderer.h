#pragma once
// Draws every cell of the Tilemap on its object as a filled quad in its colour (times the material's).
#include "engine/core/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/world_placement.h"

namespace eng {

class TilemapRenderer : public Renderer {
 public:
  Color color = Color::white();

  template <class V>
  void Visit(V& v) {
    v("color", color);
    VisitRenderer(v);
  }

  void AddTo(DrawList& list) override;

 private:
  CachedPlacement placement_;
};

}  // namespace eng
