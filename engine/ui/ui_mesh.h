#pragma once
// The triangles of one graphic in screen pixels (origin bottom-left), kept between frames so that an unchanged
// graphic costs a copy into the UI's draw list.
#include <cstdint>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/world_placement.h"

namespace eng {

// What a graphic needs to fill its mesh: where its local space lands on screen, its rectangle and its colour
// with the canvas groups' alpha applied.
struct UIMeshContext {
  WorldPlacement toScreen;  // local point -> screen pixel
  Rect rect;
  Color color;
};

struct UIMesh {
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;  // count from the mesh's first vertex
  const Texture2D* texture = nullptr;

  void Clear() {
    vertices.clear();
    indices.clear();
    texture = nullptr;
  }
  // A quad over `local` (a rectangle in the graphic's local space) with texture coordinates over `uv`.
  void AddQuad(const WorldPlacement& toScreen, const Rect& local, const Rect& uv, Color color);
};

}  // namespace eng
