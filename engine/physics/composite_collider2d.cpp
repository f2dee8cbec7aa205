/*
 * Merges the cells of the object's tilemap into boundary loops and emits these as edges. Path
 * queries and BuildShapes all read the loops through Outline, which caches them and recomputes
 * only when CurrentKey differs from the stored key. The cache is mutable because const queries
 * fill it.
 */
#include "engine/physics/composite_collider2d.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/physics_geometry.h"
#include "engine/physics/tilemap.h"
#include "engine/physics/tilemap_collider2d.h"

namespace eng {

CompositeCollider2D::SourceKey CompositeCollider2D::CurrentKey() const {
  SourceKey key;
  const auto* map = GetComponent<Tilemap>();
  const auto* source = GetComponent<TilemapCollider2D>();
  if (map) key.mapVersion = map->version();
  if (source) key.source = source->GetInstanceID();
  // A missing, disabled or unmarked source gives an empty outline. The instance id in the key also
  // makes a replaced component count as a change.
  key.included = map && source && source->usedByComposite() && source->enabled();
  return key;
}

const std::vector<std::vector<Vector2>>& CompositeCollider2D::Outline() const {
  const SourceKey key = CurrentKey();
  if (computed_ && key == key_) return paths_;
  // Stored before the early returns, so an empty result is cached as well.
  computed_ = true;
  key_ = key;
  paths_.clear();
  if (!key.included) return paths_;
  const auto* map = GetComponent<Tilemap>();
  if (map->cells().empty()) return paths_;
  const Vector2 size = map->cellSize();
  physics_geometry::Paths squares;
  squares.reserve(map->cells().size());
  for (const TileCell& cell : map->cells()) {
    const Vector2 lo = map->CellToLocal(cell);
    const Vector2 hi = lo + size;
    // Each square lists its corners in the same order, so windings add up in the non-zero union
    // instead of cancelling. A cell at (0, 0) of size (1, 1) gives (0, 0), (1, 0), (1, 1), (0, 1).
    squares.push_back({lo, Vector2(hi.x, lo.y), hi, Vector2(lo.x, hi.y)});
  }
  paths_ = physics_geometry::UnionOutline(squares);
  return paths_;
}

int CompositeCollider2D::pathCount() const { return static_cast<int>(Outline().size()); }

int CompositeCollider2D::pointCount() const {
  int count = 0;
  for (const auto& path : Outline()) count += static_cast<int>(path.size());
  return count;
}

std::vector<Vector2> CompositeCollider2D::GetPath(int index) const {
  std::vector<Vector2> out;
  GetPath(index, out);
  return out;
}

int CompositeCollider2D::GetPath(int index, std::vector<Vector2>& out) const {
  const auto& paths = Outline();
  if (index < 0 || index >= static_cast<int>(paths.size())) {
    throw std::out_of_range("CompositeCollider2D path index " + std::to_string(index) + " is out of range (" +
                            std::to_string(paths.size()) + " paths)");
  }
  out = paths[static_cast<std::size_t>(index)];
  return static_cast<int>(out.size());
}

void CompositeCollider2D::BuildShapes(ShapeSink& sink) {
  for (const auto& loop : Outline()) {
    const std::size_t n = loop.size();
    if (n < 2) continue;
    // The modulo closes the loop: with four points, the last edge runs from point 3 to point 0.
    for (std::size_t i = 0; i < n; ++i) sink.AddEdge(loop[i], loop[(i + 1) % n]);
  }
}

}  // namespace eng
