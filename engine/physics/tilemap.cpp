#include "engine/physics/tilemap.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"

namespace eng {

namespace {
std::uint64_t NextVersion() {
  static std::uint64_t counter = 0;
  return ++counter;
}
}  // namespace

Tilemap::Tilemap() : version_(NextVersion()) {}

void Tilemap::SetTile(TileCell cell, bool filled) {
  const bool changed = filled ? cells_.insert(cell).second : cells_.erase(cell) != 0;
  if (changed) Changed();
}

void Tilemap::ClearAllTiles() {
  if (cells_.empty()) return;
  cells_.clear();
  Changed();
}

void Tilemap::SetCellSize(Vector2 size) {
  if (!physics_detail::IsFinite(size) || !(size.x > 0.0f) || !(size.y > 0.0f)) {
    Log::ErrorF("Tilemap on '{}': cell size {} must be positive and finite; ignored", name(), size);
    return;
  }
  if (size.ExactlyEquals(cellSize_)) return;
  cellSize_ = size;
  Changed();
}

Vector2 Tilemap::CellToLocal(TileCell cell) const {
  return Vector2(static_cast<float>(cell.x) * cellSize_.x, static_cast<float>(cell.y) * cellSize_.y);
}

Vector3 Tilemap::GetCellCenterWorld(TileCell cell) const {
  return transform()->TransformPoint(Vector3(CellToLocal(cell) + cellSize_ * 0.5f));
}

void Tilemap::Changed() {
  version_ = NextVersion();
  for (Collider2D* collider : gameObject()->GetComponents<Collider2D>()) collider->MarkShapeDirty();
}

}  // namespace eng
