#include "engine/render/polygon_renderer.h"

namespace eng {

void PolygonRenderer::SetPaths(const PathsD& paths) {
  if (paths == paths_) return;
  paths_ = paths;
  trianglesStale_ = true;
}

const std::vector<Triangle>& PolygonRenderer::triangles() {
  if (trianglesStale_) {
    triangles_ = Triangulate(paths_, FillRule::NonZero);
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
