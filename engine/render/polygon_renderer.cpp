#include "engine/render/polygon_renderer.h"

#include <optional>

namespace eng {

void PolygonRenderer::SetPaths(const PathsD& paths, PathShape shape) {
  if (shape == shape_ && paths == paths_) return;
  paths_ = paths;
  shape_ = shape;
  trianglesStale_ = true;
}

namespace {

path_cells::Paths ToFloat(const PathsD& paths) {
  path_cells::Paths out;
  out.reserve(paths.size());
  for (const PathD& path : paths) {
    std::vector<Vector2>& points = out.emplace_back();
    points.reserve(path.size());
    for (const PointD& p : path) points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
  }
  return out;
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

}  // namespace

void PolygonRenderer::Retriangulate() {
  if (shape_ == PathShape::RayStrips) {
    // Nothing of the cells is kept: the next general paths are laid out afresh.
    celled_ = false;
    cells_.clear();
    triangulated_.clear();
    triangles_ = TriangulateRayStrips(paths_);
    return;
  }
  path_cells::Paths current = ToFloat(paths_);
  auto cut = [this](const path_cells::Paths& paths, const path_cells::CellRange& range) {
    path_cells::ForEachCell(paths, grid_, range, [this](int x, int y, const path_cells::Paths& part) {
      std::vector<Triangle> triangles = Triangulate(ToDouble(part), FillRule::NonZero);
      if (!triangles.empty()) cells_[{x, y}] = std::move(triangles);
    });
  };
  const std::optional<path_cells::Box> changed = celled_ ? path_cells::ChangedBox(triangulated_, current) : std::nullopt;
  if (celled_ && changed) {
    const path_cells::CellRange range = grid_.CellsOver(*changed);
    std::erase_if(cells_, [&range](const auto& cell) { return range.Contains(cell.first.first, cell.first.second); });
    cut(current, range);
  } else if (!celled_ || changed) {
    const path_cells::Layout layout = path_cells::LayoutFor(current);
    cells_.clear();
    celled_ = layout.celled;
    grid_ = layout.grid;
    if (celled_) {
      cut(current, grid_.CellsOver(*layout.bounds));
    } else {
      cells_[{0, 0}] = Triangulate(paths_, FillRule::NonZero);
    }
  }
  triangulated_ = std::move(current);
  triangles_.clear();
  for (const auto& [key, triangles] : cells_) triangles_.insert(triangles_.end(), triangles.begin(), triangles.end());
}

const std::vector<Triangle>& PolygonRenderer::triangles() {
  if (trianglesStale_) {
    Retriangulate();
    trianglesStale_ = false;
    ++triangulationCount_;
  }
  return triangles_;
}

void PolygonRenderer::AddTo(DrawList& list) {
  const std::vector<Triangle>& pieces = triangles();
  if (pieces.empty()) return;
  const Color tint = color * materialColor();
  list.Begin(sortKey(), blendMode());
  for (const Triangle& t : pieces) {
    const std::uint32_t a = list.AddVertex(DrawVertex{t.a, tint, Vector2(0, 0)});
    const std::uint32_t b = list.AddVertex(DrawVertex{t.b, tint, Vector2(0, 0)});
    const std::uint32_t c = list.AddVertex(DrawVertex{t.c, tint, Vector2(0, 0)});
    list.AddTriangle(a, b, c);
  }
}

}  // namespace eng
