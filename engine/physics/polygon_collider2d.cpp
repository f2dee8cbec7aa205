/*
 * Turns the written paths into convex Box2D fixtures, and after later writes replaces only the
 * fixtures whose pieces changed. The setters store the new data, move the old path into replaced_
 * and mark the pieces stale; BuildShapes then cuts everything again, or PatchShapes uses that
 * record to recut only the cells the change reaches. Between cuts, facts_, isReplaced_ and
 * replaced_ use the path numbers of the last cut, while paths_ may have grown or shrunk since.
 */
#include "engine/physics/polygon_collider2d.h"

#include <algorithm>
#include <optional>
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

// Must run before paths_[index] is overwritten or dropped, because it moves the old points out. An
// index past isReplaced_ is a path added since the last cut, which has no earlier state to keep. A
// second write is skipped, since the fixtures were cut from the first old value.
void PolygonCollider2D::Replacing(std::size_t index) {
  if (index >= isReplaced_.size() || isReplaced_[index]) return;
  isReplaced_[index] = true;
  replaced_.emplace_back(index, std::move(paths_[index]));
}

void PolygonCollider2D::SetPathCount(int count) {
  count = std::max(count, 0);
  if (count == pathCount()) return;
  // Going from 5 paths to 3 records paths 3 and 4; when growing, the loop does nothing.
  for (std::size_t i = static_cast<std::size_t>(count); i < paths_.size(); ++i) Replacing(i);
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

const std::vector<Vector2>& PolygonCollider2D::path(int index) const {
  CheckIndex(index);
  return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
  CheckIndex(index);
  const auto at = static_cast<std::size_t>(index);
  if (SameExactly(paths_[at], points)) return;
  Replacing(at);
  paths_[at] = points;
  DataChanged();
}

std::vector<Vector2> PolygonCollider2D::points() const { return paths_.empty() ? std::vector<Vector2>{} : paths_[0]; }

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
  if (paths_.size() == 1 && SameExactly(paths_[0], points)) return;
  for (std::size_t i = 0; i < paths_.size(); ++i) Replacing(i);
  paths_.assign(1, points);
  DataChanged();
}

PolygonCollider2D::PathFacts PolygonCollider2D::FactsOf(std::size_t index) const {
  const auto& path = paths_[index];
  const bool finite = std::all_of(path.begin(), path.end(), [](Vector2 p) { return physics_detail::IsFinite(p); });
  if (!finite) {
    Log::ErrorF("{}: path {} has a point that is not finite; the path is left out", ToString(), index);
    return {};
  }
  // A path of one or two points is unusable too, but is not logged.
  return {path_cells::BoundsOf(path), path.size() >= 3};
}

PolygonCollider2D::Paths PolygonCollider2D::UsablePaths(const std::optional<path_cells::Box>& near) const {
  Paths usable;
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    // Facts without a box, as for a path with a non-finite point, are never usable, so testing
    // usable first guards the dereference. facts_ must already match paths_.
    if (facts_[i].usable && (!near || path_cells::Overlaps(*facts_[i].box, *near))) usable.push_back(paths_[i]);
  }
  return usable;
}

void PolygonCollider2D::StartRecord() {
  replaced_.clear();
  isReplaced_.assign(paths_.size(), false);
}

void PolygonCollider2D::TakeWrites(Paths* before, Paths* after) {
  // Old paths are judged by their old facts, so this has to come before the refresh below.
  for (auto& [index, old] : replaced_) {
    if (before != nullptr && facts_[index].usable) before->push_back(std::move(old));
  }
  // Cut with 3 paths, then set to 2 and then 4: path 2 is refreshed through replaced_, path 3 by
  // the loop from cutCount.
  const std::size_t cutCount = facts_.size();
  facts_.resize(paths_.size());
  auto refresh = [&](std::size_t index) {
    facts_[index] = FactsOf(index);
    if (after != nullptr && facts_[index].usable) after->push_back(paths_[index]);
  };
  for (const auto& entry : replaced_) {
    if (entry.first < paths_.size()) refresh(entry.first);
  }
  for (std::size_t i = cutCount; i < paths_.size(); ++i) refresh(i);
  StartRecord();
}

void PolygonCollider2D::CutCells(const Paths& paths, const path_cells::CellRange& range,
                                 std::map<CellKey, Paths>& out) const {
  path_cells::ForEachCell(paths, grid_, range, [&out](int x, int y, const Paths& cut) {
    Paths pieces = physics_geometry::SolidPieces(cut);
    // A cell left without pieces gets no entry, which PatchShapes takes as the cell having become
    // empty.
    if (!pieces.empty()) out[{x, y}] = std::move(pieces);
  });
}

void PolygonCollider2D::SetPieces(Cell& cell, Paths pieces) {
  cell.pieces = std::move(pieces);
  cell.hashes.resize(cell.pieces.size());
  for (std::size_t i = 0; i < cell.pieces.size(); ++i) cell.hashes[i] = path_cells::PathHash(cell.pieces[i]);
  cell.fixtures.assign(cell.pieces.size(), nullptr);
}

void PolygonCollider2D::AddFixtures(Cell& cell, ShapeSink& sink) {
  cell.fixtures.assign(cell.pieces.size(), nullptr);
  for (std::size_t i = 0; i < cell.pieces.size(); ++i) {
    cell.fixtures[i] = sink.AddPolygon(cell.pieces[i].data(), static_cast<int>(cell.pieces[i].size()));
  }
  fixturesMade_ += cell.pieces.size();
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) {
  // The keys are fixture addresses, which new fixtures may reuse, so old entries could answer for
  // the wrong piece.
  seams_.clear();
  // When only the offset changed, the cut is still good and just the fixtures are made again.
  if (piecesStale_) {
    piecesStale_ = false;
    facts_.resize(paths_.size());
    for (std::size_t i = 0; i < paths_.size(); ++i) facts_[i] = FactsOf(i);
    StartRecord();
    const Paths usable = UsablePaths();
    cells_.clear();
    const path_cells::Layout layout = path_cells::LayoutFor(usable);
    celled_ = layout.celled;
    grid_ = layout.grid;
    std::map<CellKey, Paths> pieces;
    if (celled_) {
      CutCells(usable, grid_.CellsOver(*layout.bounds), pieces);
    } else if (layout.bounds) {
      pieces[{0, 0}] = physics_geometry::SolidPieces(usable);
    }
    for (auto& [key, cellPieces] : pieces) SetPieces(cells_[key], std::move(cellPieces));
  }
  for (auto& [key, cell] : cells_) AddFixtures(cell, sink);
  builtOffset_ = offset();
  fixturesLive_ = true;
}

bool PolygonCollider2D::PatchShapes(FixturePatch& patch) {
  // Kept fixtures would sit at the old offset. Refusing here leaves piecesStale_ and the record
  // untouched, so a following BuildShapes still sees the writes.
  if (!fixturesLive_ || !offset().ExactlyEquals(builtOffset_)) return false;
  if (!piecesStale_) return true;  // marked dirty from outside, with nothing of its own changed
  piecesStale_ = false;
  seams_.clear();  // a piece's seams depend on its neighbours, in this cell or the next
  // The cells that may have changed, with their new pieces; a small collider is one cell that always may.
  path_cells::CellRange range{0, 0, 0, 0};
  std::map<CellKey, Paths> fresh;
  // The layout chosen by the last full cut stays in force; a patch never switches between celled
  // and single.
  if (celled_) {
    // Only the paths written since can differ; the others give the same edges before and after.
    Paths before, after;
    TakeWrites(&before, &after);
    const std::optional<path_cells::Box> changed = path_cells::ChangedBox(before, after);
    if (!changed) return true;
    range = grid_.CellsOver(*changed);
    // Unwritten paths that reach these cells are needed too, because a cell's pieces come from the
    // union of all of them.
    CutCells(UsablePaths(grid_.BoxOf(range)), range, fresh);
  } else {
    TakeWrites(nullptr, nullptr);
    if (Paths usable = UsablePaths(); !usable.empty()) fresh[{0, 0}] = physics_geometry::SolidPieces(usable);
  }

  // A piece that came out exactly as before keeps its fixture; the others are destroyed before any is made.
  std::vector<b2Fixture*> doomed;
  // The Cell pointers stay valid while other cells are inserted or erased, as std::map does not
  // move its nodes.
  std::vector<std::pair<Cell*, std::size_t>> toMake;  // pieces still without their fixture
  const auto [first, end] = path_cells::SpanOver(cells_, range);
  for (auto it = first; it != end;) {
    // Keys sort by x before y, so (1, 5) lies between (1, 1) and (2, 0) though its y may be
    // outside the range.
    if (!range.Contains(it->first.first, it->first.second)) {
      ++it;
      continue;
    }
    Cell& cell = it->second;
    const auto found = fresh.find(it->first);
    if (found == fresh.end()) {
      for (b2Fixture* f : cell.fixtures) {
        if (f != nullptr) doomed.push_back(f);
      }
      it = cells_.erase(it);
      continue;
    }
    Cell old = std::move(cell);
    SetPieces(cell, std::move(found->second));
    // What remains in fresh after the loop is exactly the cells that did not exist before.
    fresh.erase(found);
    std::vector<bool> kept(old.pieces.size(), false);
    for (std::size_t j = 0; j < cell.pieces.size(); ++j) {
      bool has = false;
      for (std::size_t i = 0; i < old.pieces.size() && !has; ++i) {
        // The hash is a cheap first test and SameExactly decides. Checking kept stops two equal
        // pieces from sharing one fixture. A null fixture is carried over as well, so an unchanged
        // piece Box2D could not take is not tried again.
        if (kept[i] || old.hashes[i] != cell.hashes[j] || !SameExactly(old.pieces[i], cell.pieces[j])) continue;
        cell.fixtures[j] = old.fixtures[i];
        kept[i] = has = true;
      }
      if (!has) toMake.emplace_back(&cell, j);
    }
    for (std::size_t i = 0; i < old.pieces.size(); ++i) {
      if (!kept[i] && old.fixtures[i] != nullptr) doomed.push_back(old.fixtures[i]);
    }
    ++it;
  }
  patch.Destroy(doomed);
  for (auto& [key, pieces] : fresh) {  // cells that had no pieces before
    Cell& cell = cells_[key];
    SetPieces(cell, std::move(pieces));
    for (std::size_t j = 0; j < cell.pieces.size(); ++j) toMake.emplace_back(&cell, j);
  }
  for (const auto& [cell, j] : toMake) {
    cell->fixtures[j] = patch.sink().AddPolygon(cell->pieces[j].data(), static_cast<int>(cell->pieces[j].size()));
    ++fixturesMade_;
  }
  return true;
}

// The pieces stay, so BuildShapes can make their fixtures again without cutting; until then
// PatchShapes refuses.
void PolygonCollider2D::OnFixturesDestroyed() {
  fixturesLive_ = false;
  seams_.clear();
  for (auto& [key, cell] : cells_) cell.fixtures.assign(cell.pieces.size(), nullptr);
}

bool PolygonCollider2D::AcceptsContact(b2Contact& contact, const b2Fixture& own) {
  auto [it, first] = seams_.try_emplace(&own);
  // Seams are found once per fixture and reused for its later contacts until seams_ is cleared.
  if (first) it->second = FindSeams(own, *this);
  return FitContact(contact, own, it->second);
}

}  // namespace eng
