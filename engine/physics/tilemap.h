#pragma once
// A grid of filled cells. Cell (x, y) covers [x, x + 1) * cellSize.x by [y, y + 1) * cellSize.y in the transform's
// local space, so cell (0, 0) starts at the transform. Colliders on the same object follow its changes.
#include <compare>
#include <cstdint>
#include <set>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace eng {

struct TileCell {
  int x = 0;
  int y = 0;
  friend constexpr auto operator<=>(const TileCell&, const TileCell&) = default;

  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
  }
};

class Tilemap final : public Component {
 public:
  template <class V>
  void Visit(V& v) {
    v("cells", cells_);
    v("cellSize", cellSize_);
  }

  Tilemap();

  void SetTile(TileCell cell, bool filled);
  bool HasTile(TileCell cell) const { return cells_.count(cell) != 0; }
  void ClearAllTiles();
  // Ordered by x, then y.
  const std::set<TileCell>& cells() const { return cells_; }
  int tileCount() const { return static_cast<int>(cells_.size()); }

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size);

  // The cell's lower-left corner in local space.
  Vector2 CellToLocal(TileCell cell) const;
  Vector3 GetCellCenterWorld(TileCell cell) const;

  // Changes whenever the cells or the cell size change; unique across tile maps.
  std::uint64_t version() const { return version_; }

 protected:
  // The colliders reading the cells lose them.
  void OnDestroy() override { Changed(); }

 private:
  void Changed();

  std::set<TileCell> cells_;
  Vector2 cellSize_ = Vector2(1.0f, 1.0f);
  std::uint64_t version_;
};

}  // namespace eng
