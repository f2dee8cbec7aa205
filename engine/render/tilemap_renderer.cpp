/*
 * Adds one tinted quad per tile cell to the draw list, after a single Begin for the whole map.
 * Cell corners are computed in the tilemap's local plane and mapped to world space through the
 * cached placement.
 */
#include "engine/render/tilemap_renderer.h"

#include "engine/core/game_object.h"
#include "engine/physics/tilemap.h"

namespace eng {

void TilemapRenderer::AddTo(DrawList& list) {
  const Tilemap* tilemap = GetComponent<Tilemap>();
  if (!tilemap || tilemap->tileCount() == 0) return;
  const Color tint = color * materialColor();
  const WorldPlacement& placement = placement_.Of(*transform());
  const Vector2 size = tilemap->cellSize();
  list.Begin(sortKey(), blendMode());
  for (const TileCell& cell : tilemap->cells()) {
    const Vector2 low = tilemap->CellToLocal(cell);
    const auto corner = [&](float x, float y, float u, float v) {
      return list.AddVertex(DrawVertex{placement.Map(Vector2(x, y)), tint, Vector2(u, v)});
    };
    // The corners run around the cell from its (0, 0) texture corner, so AddQuad gets them in
    // outline order.
    const std::uint32_t a = corner(low.x, low.y, 0, 0);
    const std::uint32_t b = corner(low.x + size.x, low.y, 1, 0);
    const std::uint32_t c = corner(low.x + size.x, low.y + size.y, 1, 1);
    const std::uint32_t d = corner(low.x, low.y + size.y, 0, 1);
    list.AddQuad(a, b, c, d);
  }
}

}  // namespace eng
