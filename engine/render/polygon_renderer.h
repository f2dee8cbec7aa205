#pragma once
// Filled polygons with holes, in world coordinates (the object's transform is not applied), in a colour times the
// material's and with the material's blend mode. Holes come from winding under the non-zero rule. The paths are
// triangulated once per change, when they are next drawn: writing equal data again costs nothing. Large path sets
// are triangulated cell by cell, and a change redoes only the cells it reaches; within a cell only the separate
// groups of paths (separate_groups.h) that it changed are triangulated again. Paths known to be ray strips (a
// light's fan and its reflections, see ray_strips.h) skip all that: one linear pass triangulates them. Drawing leaves
// out the cells (or the small set) wholly outside the camera's view; they are still triangulated when changed.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/path_cells.h"
#include "engine/core/math/rect.h"
#include "engine/geometry/path.h"
#include "engine/geometry/ray_strips.h"
#include "engine/geometry/triangulate.h"
#include "engine/render/renderer.h"

namespace eng {

// What the renderer may assume of the paths it is given.
enum class PathShape {
  General,    // anything: the non-zero union of all paths
  RayStrips,  // every path a ray strip, each drawn on its own
};

class PolygonRenderer : public Renderer {
 public:
  Color color = Color::white();

  template <class V>
  void Visit(V& v) {
    v("color", color);
    VisitRenderer(v);
  }

  void SetPaths(const PathsD& paths, PathShape shape = PathShape::General);
  const PathsD& paths() const { return paths_; }
  PathShape pathShape() const { return shape_; }
  // Triangulates what changed in the paths since the last time, as drawing does first.
  void UpdateTriangles();
  // Every triangle, in the order drawn; triangulates first when the paths changed.
  const std::vector<Triangle>& triangles();
  // How many times the paths were triangulated.
  std::uint64_t triangulationCount() const { return triangulationCount_; }
  // How many pieces (a separate group of paths in a cell, or a whole set too small for cells) went through the
  // general triangulation; the pieces a change left as they were keep their triangles.
  std::uint64_t pieceTriangulationCount() const { return pieceTriangulationCount_; }

  void AddTo(DrawList& list) override;

 private:
  using CellKey = std::pair<int, int>;
  // A separate group of one cell's cut paths and its triangles.
  struct Piece {
    std::size_t hash = 0;
    path_cells::Paths paths;
    std::vector<Triangle> triangles;
  };
  using Cells = std::map<CellKey, std::vector<Piece>>;

  void Retriangulate();
  // Calls `use` with each run of triangles in the order drawn: the ray strips' or each piece's. With a `seen` box,
  // the pieces of cells wholly outside it (or a small set whose triangles lie wholly outside it) are passed over.
  template <class Use>
  void ForEachRun(const std::optional<Rect>& seen, Use use) const;
  // Triangulates the cells of `range` that the paths reach, taking each group's triangles from `earlier` (the
  // cells as they were) where the group is exactly as it was.
  void Cut(const path_cells::Paths& paths, const path_cells::CellRange& range, Cells& earlier);
  // Takes the cells of `range` out of the laid-out cells, their triangles out of the count.
  Cells TakeCells(const path_cells::CellRange& range);

  PathsD paths_;
  PathShape shape_ = PathShape::General;
  // The ray strips' triangles; for general paths, the pieces' put together when asked for.
  std::vector<Triangle> triangles_;
  bool joinStale_ = false;
  std::size_t triangleCount_ = 0;
  // While the triangles are stale, the paths last triangulated (while they are up to date, those are `paths_`); the
  // triangles per cell; a small set is one cell.
  PathsD triangulated_;
  bool celled_ = false;
  path_cells::Grid grid_;
  Cells cells_;
  // Around the triangles of a set too small for cells.
  std::optional<Rect> smallSetBounds_;
  bool trianglesStale_ = false;
  // What the triangles were made for: an opaque fill takes triangles that overlap where the paths do.
  TriangleCover cover_ = TriangleCover::Once;
  std::uint64_t triangulationCount_ = 0;
  std::uint64_t pieceTriangulationCount_ = 0;
};

}  // namespace eng
