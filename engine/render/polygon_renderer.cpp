#include "engine/render/polygon_renderer.h"

#include <algorithm>
#include <optional>

#include "engine/render/changed_paths.h"
#include "engine/render/separate_groups.h"

namespace eng {

void PolygonRenderer::SetPaths(const PathsD& paths, PathShape shape) {
  if (shape == shape_ && paths == paths_) return;
  // The paths last triangulated are kept for telling what changed: while the triangles are up to date those are
  // the current paths, which then move aside (a copy per change would cost a pass over every point).
  if (!trianglesStale_) triangulated_.swap(paths_);
  paths_ = paths;
  shape_ = shape;
  trianglesStale_ = true;
}

namespace {

// Each path's box in float, or nothing for an empty path (rounding to float keeps the order of coordinates, so the
// box in double rounds to the box in float).
std::vector<std::optional<path_cells::Box>> BoxesInFloat(const PathsD& paths) {
  std::vector<std::optional<path_cells::Box>> boxes;
  boxes.reserve(paths.size());
  for (const PathD& path : paths) {
    if (path.empty()) {
      boxes.emplace_back();
      continue;
    }
    double minX = path.front().x, maxX = minX, minY = path.front().y, maxY = minY;
    for (const PointD& p : path) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    boxes.push_back(path_cells::Box{static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX),
                                    static_cast<float>(maxY)});
  }
  return boxes;
}

// The paths that may reach the cells of `range`, in float: those whose box meets the range's outline, as
// ForEachCell tells them apart. Converting only these spares a pass over every point of a large set on each change.
path_cells::Paths NearInFloat(const PathsD& paths, const std::vector<std::optional<path_cells::Box>>& boxes,
                              const path_cells::Grid& grid, const path_cells::CellRange& range) {
  const path_cells::Box outline = grid.BoxOf(range);
  path_cells::Paths near;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::optional<path_cells::Box>& box = boxes[i];
    if (box && path_cells::Overlaps(*box, outline)) AppendInFloat(near, paths[i]);
  }
  return near;
}

// The cells over the boxes, as ranges that share no cell: ranges that overlap are merged into the range around both.
std::vector<path_cells::CellRange> RangesOver(const std::vector<path_cells::Box>& boxes, const path_cells::Grid& grid) {
  const auto overlap = [](const path_cells::CellRange& a, const path_cells::CellRange& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
  };
  std::vector<path_cells::CellRange> ranges;
  for (const path_cells::Box& box : boxes) {
    path_cells::CellRange range = grid.CellsOver(box);
    for (auto other = ranges.begin(); other != ranges.end();) {
      if (!overlap(*other, range)) {
        ++other;
        continue;
      }
      range = {std::min(range.minX, other->minX), std::min(range.minY, other->minY), std::max(range.maxX, other->maxX),
               std::max(range.maxY, other->maxY)};
      ranges.erase(other);
      other = ranges.begin();  // the grown range may now meet one passed over
    }
    ranges.push_back(range);
  }
  return ranges;
}

PathsD ToDouble(const path_cells::Paths& paths) {
  PathsD out;
  out.reserve(paths.size());
  for (const auto& path : paths) {
    PathD& points = out.emplace_back();
    points.reserve(path.size());
    for (const Vector2& p : path) points.push_back({p.x, p.y});
  }
  return out;
}

std::optional<Rect> BoundsOf(const std::vector<Triangle>& triangles) {
  if (triangles.empty()) return std::nullopt;
  Vector2 low = triangles.front().a, high = low;
  for (const Triangle& t : triangles) {
    low = Vector2::Min(low, Vector2::Min(t.a, Vector2::Min(t.b, t.c)));
    high = Vector2::Max(high, Vector2::Max(t.a, Vector2::Max(t.b, t.c)));
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

std::size_t GroupHash(const path_cells::Paths& group) {
  std::size_t hash = group.size();
  for (const auto& path : group) hash = hash * 1099511628211ull ^ path_cells::PathHash(path);
  return hash;
}

bool SameGroup(const path_cells::Paths& a, const path_cells::Paths& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), path_cells::SameExactly);
}

}  // namespace

void PolygonRenderer::Cut(const path_cells::Paths& paths, const path_cells::CellRange& range, Cells& earlier) {
  path_cells::ForEachCell(paths, grid_, range, [&](int x, int y, const path_cells::Paths& part) {
    const auto was = earlier.find({x, y});
    std::vector<Piece> pieces;
    for (path_cells::Paths& group : SeparateGroups(part)) {
      Piece& piece = pieces.emplace_back();
      piece.hash = GroupHash(group);
      if (was != earlier.end()) {
        const auto same = std::find_if(was->second.begin(), was->second.end(), [&](const Piece& old) {
          return old.hash == piece.hash && SameGroup(old.paths, group);
        });
        if (same != was->second.end()) {
          piece.triangles = std::move(same->triangles);
          piece.paths = std::move(same->paths);
          same->paths.clear();  // taken: it matches nothing else
          continue;
        }
      }
      piece.triangles = Triangulate(ToDouble(group), FillRule::NonZero, cover_);
      piece.paths = std::move(group);
      ++pieceTriangulationCount_;
    }
    for (const Piece& piece : pieces) triangleCount_ += piece.triangles.size();
    if (!pieces.empty()) cells_[{x, y}] = std::move(pieces);
  });
}

PolygonRenderer::Cells PolygonRenderer::TakeCells(const path_cells::CellRange& range) {
  Cells taken;
  const auto [first, end] = path_cells::SpanOver(cells_, range);
  for (auto cell = first; cell != end;) {
    const auto next = std::next(cell);
    if (range.Contains(cell->first.first, cell->first.second)) {
      for (const Piece& piece : cell->second) triangleCount_ -= piece.triangles.size();
      taken.insert(cells_.extract(cell));
    }
    cell = next;
  }
  return taken;
}

void PolygonRenderer::Retriangulate() {
  if (shape_ == PathShape::RayStrips) {
    // Nothing of the cells is kept: the next general paths are laid out afresh.
    celled_ = false;
    cells_.clear();
    triangulated_.clear();
    triangles_ = TriangulateRayStrips(paths_);
    triangleCount_ = triangles_.size();
    joinStale_ = false;
    return;
  }
  const std::vector<path_cells::Box> changes =
      celled_ ? ChangedBoxesInOrder(triangulated_, paths_) : std::vector<path_cells::Box>();
  if (celled_ && changes.empty()) return;  // the same edges in float: every cell stands
  if (celled_) {
    const std::vector<std::optional<path_cells::Box>> boxes = BoxesInFloat(paths_);
    for (const path_cells::CellRange& range : RangesOver(changes, grid_)) {
      Cells earlier = TakeCells(range);
      Cut(NearInFloat(paths_, boxes, grid_, range), range, earlier);
    }
  } else {
    const path_cells::Paths current = ToFloatPaths(paths_);
    const path_cells::Layout layout = path_cells::LayoutFor(current);
    cells_.clear();
    triangleCount_ = 0;
    celled_ = layout.celled;
    grid_ = layout.grid;
    if (celled_) {
      Cells none;
      Cut(current, grid_.CellsOver(*layout.bounds), none);
    } else {
      std::vector<Triangle> triangles = Triangulate(paths_, FillRule::NonZero, cover_);
      smallSetBounds_ = BoundsOf(triangles);
      triangleCount_ = triangles.size();
      cells_[{0, 0}].push_back(Piece{0, {}, std::move(triangles)});
      ++pieceTriangulationCount_;
    }
  }
  joinStale_ = true;
}

template <class Use>
void PolygonRenderer::ForEachRun(const std::optional<Rect>& seen, Use use) const {
  const auto usePieces = [&use](const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) use(piece.triangles);
  };
  // Ray strips are remade whenever their light moves and seldom reach far past the camera: they are always drawn.
  if (shape_ == PathShape::RayStrips) {
    use(triangles_);
    return;
  }
  if (!seen) {
    for (const auto& [key, pieces] : cells_) usePieces(pieces);
    return;
  }
  if (!celled_) {
    if (smallSetBounds_ && seen->Overlaps(*smallSetBounds_)) {
      for (const auto& [key, pieces] : cells_) usePieces(pieces);
    }
    return;
  }
  // Each piece lies within its cell's square: the cells that the seen box meets hold everything it shows. They are
  // visited column by column, in the map's order, as when nothing is left out.
  const path_cells::CellRange range =
      grid_.CellsOver(path_cells::Box{seen->xMin(), seen->yMin(), seen->xMax(), seen->yMax()});
  const auto [first, end] = path_cells::SpanOver(cells_, range);
  for (auto cell = first; cell != end; ++cell) {
    if (range.Contains(cell->first.first, cell->first.second)) usePieces(cell->second);
  }
}

void PolygonRenderer::UpdateTriangles() {
  // An opaque fill shows overlapping triangles as one, and those come cheaper where paths overlap. A change of colour
  // or blend that would show them lays everything out afresh.
  const TriangleCover cover = blendMode() == BlendMode::Alpha && (color * materialColor()).a >= 1.0f
                                  ? TriangleCover::AtLeastOnce
                                  : TriangleCover::Once;
  if (cover != cover_) {
    cover_ = cover;
    celled_ = false;
    trianglesStale_ = true;
  }
  if (!trianglesStale_) return;
  Retriangulate();
  trianglesStale_ = false;
  ++triangulationCount_;
}

const std::vector<Triangle>& PolygonRenderer::triangles() {
  UpdateTriangles();
  if (joinStale_) {
    // Drawing reads the pieces where they are; only callers that want one list pay for putting it together.
    std::vector<Triangle> all;
    all.reserve(triangleCount_);
    ForEachRun(std::nullopt,
               [&all](const std::vector<Triangle>& run) { all.insert(all.end(), run.begin(), run.end()); });
    triangles_ = std::move(all);
    joinStale_ = false;
  }
  return triangles_;
}

void PolygonRenderer::AddTo(DrawList& list) {
  UpdateTriangles();
  if (triangleCount_ == 0) return;
  const Color tint = color * materialColor();
  list.Begin(sortKey(), blendMode());
  ForEachRun(list.visibleWorld(), [&list, &tint](const std::vector<Triangle>& run) { list.AddTriangles(run, tint); });
}

}  // namespace eng
