#include "engine/physics/polygon_collider2d.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_geometry.h"

namespace eng {

using path_cells::SameExactly;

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
  if (SameExactly(path, points)) return;
  path = points;
  DataChanged();
}

std::vector<Vector2> PolygonCollider2D::points() const { return paths_.empty() ? std::vector<Vector2>{} : paths_[0]; }

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
  if (paths_.size() == 1 && SameExactly(paths_[0], points)) return;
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

void PolygonCollider2D::CutCells(const Paths& paths, const path_cells::CellRange& range,
                                 std::map<CellKey, Paths>& out) const {
  path_cells::ForEachCell(paths, grid_, range, [&out](int x, int y, const Paths& cut) {
    Paths pieces = physics_geometry::SolidPieces(cut);
    if (!pieces.empty()) out[{x, y}] = std::move(pieces);
  });
}

void PolygonCollider2D::AddFixtures(Cell& cell, ShapeSink& sink) {
  cell.fixtures.assign(cell.pieces.size(), nullptr);
  for (std::size_t i = 0; i < cell.pieces.size(); ++i) {
    cell.fixtures[i] = sink.AddPolygon(cell.pieces[i].data(), static_cast<int>(cell.pieces[i].size()));
  }
  fixturesMade_ += cell.pieces.size();
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) {
  seams_.clear();
  if (piecesStale_) {
    piecesStale_ = false;
    builtPaths_ = UsablePaths();
    cells_.clear();
    const path_cells::Layout layout = path_cells::LayoutFor(builtPaths_);
    celled_ = layout.celled;
    grid_ = layout.grid;
    std::map<CellKey, Paths> pieces;
    if (celled_) {
      CutCells(builtPaths_, grid_.CellsOver(*layout.bounds), pieces);
    } else if (layout.bounds) {
      pieces[{0, 0}] = physics_geometry::SolidPieces(builtPaths_);
    }
    for (auto& [key, cellPieces] : pieces) cells_[key].pieces = std::move(cellPieces);
  }
  for (auto& [key, cell] : cells_) AddFixtures(cell, sink);
  builtOffset_ = offset();
  fixturesLive_ = true;
}


bool PolygonCollider2D::PatchShapes(FixturePatch& patch) {
  if (!fixturesLive_ || !offset().ExactlyEquals(builtOffset_)) return false;
  if (!piecesStale_) return true;  // marked dirty from outside, with nothing of its own changed
  piecesStale_ = false;
  seams_.clear();  // a piece's seams depend on its neighbours, in this cell or the next
  Paths usable = UsablePaths();
  // The cells that may have changed, with their new pieces; a small collider is one cell that always may.
  path_cells::CellRange range{0, 0, 0, 0};
  std::map<CellKey, Paths> fresh;
  if (celled_) {
    const std::optional<path_cells::Box> changed = path_cells::ChangedBox(builtPaths_, usable);
    if (!changed) {
      builtPaths_ = std::move(usable);
      return true;
    }
    range = grid_.CellsOver(*changed);
    CutCells(usable, range, fresh);
  } else if (!usable.empty()) {
    fresh[{0, 0}] = physics_geometry::SolidPieces(usable);
  }

  // A piece that came out exactly as before keeps its fixture; the others are destroyed before any is made.
  std::map<CellKey, Cell> remade;
  std::map<CellKey, std::vector<bool>> made;  // per piece of a remade cell: it has its fixture already
  std::vector<b2Fixture*> doomed;
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (!range.Contains(it->first.first, it->first.second)) {
      ++it;
      continue;
    }
    Cell& old = it->second;
    std::unordered_multimap<std::size_t, std::size_t> oldByHash;
    for (std::size_t i = 0; i < old.pieces.size(); ++i) oldByHash.emplace(path_cells::PathHash(old.pieces[i]), i);
    std::vector<bool> kept(old.pieces.size(), false);
    if (const auto found = fresh.find(it->first); found != fresh.end()) {
      Cell& cell = remade[it->first];
      cell.pieces = std::move(found->second);
      fresh.erase(found);
      cell.fixtures.assign(cell.pieces.size(), nullptr);
      std::vector<bool>& has = made[it->first];
      has.assign(cell.pieces.size(), false);
      for (std::size_t j = 0; j < cell.pieces.size(); ++j) {
        const auto [first, last] = oldByHash.equal_range(path_cells::PathHash(cell.pieces[j]));
        for (auto match = first; match != last; ++match) {
          if (!SameExactly(old.pieces[match->second], cell.pieces[j])) continue;
          cell.fixtures[j] = old.fixtures[match->second];
          has[j] = true;
          kept[match->second] = true;
          oldByHash.erase(match);
          break;
        }
      }
    }
    for (std::size_t i = 0; i < old.pieces.size(); ++i) {
      if (!kept[i] && old.fixtures[i] != nullptr) doomed.push_back(old.fixtures[i]);
    }
    it = cells_.erase(it);
  }
  patch.Destroy(doomed);
  for (auto& [key, pieces] : fresh) {  // cells that had no pieces before
    Cell& cell = remade[key];
    cell.pieces = std::move(pieces);
    cell.fixtures.assign(cell.pieces.size(), nullptr);
    made[key].assign(cell.pieces.size(), false);
  }
  for (auto& [key, cell] : remade) {
    const std::vector<bool>& has = made[key];
    for (std::size_t j = 0; j < cell.pieces.size(); ++j) {
      if (!has[j]) {
        cell.fixtures[j] = patch.sink().AddPolygon(cell.pieces[j].data(), static_cast<int>(cell.pieces[j].size()));
        ++fixturesMade_;
      }
    }
    cells_[key] = std::move(cell);
  }
  builtPaths_ = std::move(usable);
  return true;
}

void PolygonCollider2D::OnFixturesDestroyed() {
  fixturesLive_ = false;
  seams_.clear();
  for (auto& [key, cell] : cells_) cell.fixtures.assign(cell.pieces.size(), nullptr);
}

bool PolygonCollider2D::AcceptsContact(b2Contact& contact, const b2Fixture& own) {
  auto [it, first] = seams_.try_emplace(&own);
  if (first) it->second = FindSeams(own, *this);
  return FitContact(contact, own, it->second);
}

}  // namespace eng
