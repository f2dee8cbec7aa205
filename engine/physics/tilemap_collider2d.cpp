#include "engine/physics/tilemap_collider2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/composite_collider2d.h"
#include "engine/physics/tilemap.h"

namespace eng {

void TilemapCollider2D::SetUsedByComposite(bool used) {
  if (used == usedByComposite_) return;
  usedByComposite_ = used;
  MarkShapeDirty();
  TellComposite();
}

void TilemapCollider2D::BuildShapes(ShapeSink& sink) {
  if (usedByComposite_) return;
  const Tilemap* map = GetComponent<Tilemap>();
  if (!map) return;
  const Vector2 size = map->cellSize();
  for (const TileCell& cell : map->cells()) sink.AddBox(map->CellToLocal(cell) + size * 0.5f, size);
}

void TilemapCollider2D::OnActivityChanged() { TellComposite(); }

void TilemapCollider2D::TellComposite() {
  if (auto* composite = GetComponent<CompositeCollider2D>()) composite->MarkShapeDirty();
}

}  // namespace eng
