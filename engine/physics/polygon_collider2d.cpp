#include "engine/physics/polygon_collider2d.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_geometry.h"

namespace eng {

namespace {

bool SameData(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Vector2& p, const Vector2& q) { return p.ExactlyEquals(q); });
}

}  // namespace

void PolygonCollider2D::CheckIndex(int index) const {
  if (index < 0 || index >= pathCount()) {
    throw std::out_of_range("PolygonCollider2D path index " + std::to_string(index) + " is out of range (" +
                            std::to_string(pathCount()) + " paths)");
  }
}

void PolygonCollider2D::DataChanged() {
  ++writeCount_;
  piecesStale_ = true;
  MarkShapeDirty();
}

void PolygonCollider2D::SetPathCount(int count) {
  count = std::max(count, 0);
  if (count == pathCount()) return;
  paths_.resize(static_cast<std::size_t>(count));
  DataChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  CheckIndex(index);
  return paths_[static_cast<std::size_t>(index)];
}

int PolygonCollider2D::GetPath(int index, std::vector<Vector2>& out) const {
  CheckIndex(index);
  out = paths_[static_cast<std::size_t>(index)];
  return static_cast<int>(out.size());
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
  CheckIndex(index);
  std::vector<Vector2>& path = paths_[static_cast<std::size_t>(index)];
  if (SameData(path, points)) return;
  path = points;
  DataChanged();
}

std::vector<Vector2> PolygonCollider2D::points() const { return paths_.empty() ? std::vector<Vector2>{} : paths_[0]; }

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
  if (paths_.size() == 1 && SameData(paths_[0], points)) return;
  paths_.assign(1, points);
  DataChanged();
}

PolygonCollider2D::Paths PolygonCollider2D::UsablePaths() const {
  Paths usable;
  usable.reserve(paths_.size());
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    const auto& path = paths_[i];
    const bool finite = std::all_of(path.begin(), path.end(), [](Vector2 p) { return physics_detail::IsFinite(p); });
    if (!finite) {
      Log::ErrorF("{}: path {} has a point that is not finite; the path is left out", ToString(), i);
      continue;
    }
    if (path.size() >= 3) usable.push_back(path);
  }
  return usable;
}

void PolygonCollider2D::CutCells(const Paths& paths, const path_cells::CellRange& range) {
  path_cells::ForEachCell(paths, grid_, range, [this](int x, int y, const Paths& cut) {
    Paths pieces = physics_geometry::SolidPieces(cut);
    if (!pieces.empty()) cells_[{x, y}].pieces = std::move(pieces);
  });
}

void PolygonCollider2D::AddFixtures(Cell& cell, ShapeSink& sink) {
  cell.fixtures.clear();
  for (const auto& piece : cell.pieces) {
    if (b2Fixture* fixture = sink.AddPolygon(piece.data(), static_cast<int>(piece.size()))) {
      cell.fixtures.push_back(fixture);
    }
  }
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) {
  if (piecesStale_) {
    piecesStale_ = false;
    builtPaths_ = UsablePaths();
    cells_.clear();
    std::size_t vertices = 0;
    for (const auto& path : builtPaths_) vertices += path.size();
    const std::optional<path_cells::Box> bounds = path_cells::BoundsOf(builtPaths_);
    celled_ = bounds && vertices >= kCelledVertices;
    if (celled_) {
      grid_ = path_cells::Grid(Vector2(bounds->minX, bounds->minY), kCellSize);
      CutCells(builtPaths_, grid_.CellsOver(*bounds));
    } else if (bounds) {
      Paths pieces = physics_geometry::SolidPieces(builtPaths_);
      if (!pieces.empty()) cells_[{0, 0}].pieces = std::move(pieces);
    }
  }
  for (auto& [key, cell] : cells_) AddFixtures(cell, sink);
  builtOffset_ = offset();
  fixturesLive_ = true;
}

bool PolygonCollider2D::PatchShapes(FixturePatch& patch) {
  if (!fixturesLive_ || !offset().ExactlyEquals(builtOffset_)) return false;
  if (!piecesStale_) return true;  // marked dirty from outside, with nothing of its own changed
  if (!celled_) return false;
  piecesStale_ = false;
  Paths usable = UsablePaths();
  if (const std::optional<path_cells::Box> changed = path_cells::ChangedBox(builtPaths_, usable)) {
    const path_cells::CellRange range = grid_.CellsOver(*changed);
    std::vector<b2Fixture*> doomed;
    for (auto it = cells_.begin(); it != cells_.end();) {
      if (!range.Contains(it->first.first, it->first.second)) {
        ++it;
        continue;
      }
      doomed.insert(doomed.end(), it->second.fixtures.begin(), it->second.fixtures.end());
      it = cells_.erase(it);
    }
    patch.Destroy(doomed);
    CutCells(usable, range);
    for (auto& [key, cell] : cells_) {
      if (range.Contains(key.first, key.second)) AddFixtures(cell, patch.sink());
    }
  }
  builtPaths_ = std::move(usable);
  return true;
}

void PolygonCollider2D::OnFixturesDestroyed() {
  fixturesLive_ = false;
  for (auto& [key, cell] : cells_) cell.fixtures.clear();
}

}  // namespace eng
