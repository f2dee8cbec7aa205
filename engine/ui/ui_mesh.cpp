/*
 * Appends one rectangle to a mesh as four mapped corners and two triangles, with indices offset so
 * that quads share one vertex list.
 */
#include "engine/ui/ui_mesh.h"

namespace eng {

void UIMesh::AddQuad(const WorldPlacement& toScreen, const Rect& local, const Rect& uv, Color color) {
  // Read before the pushes: a second quad gets base 4 and indices 4, 5, 7, 5, 6, 7.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back({toScreen.Map({local.xMin(), local.yMin()}), color, {uv.xMin(), uv.yMin()}});
  vertices.push_back({toScreen.Map({local.xMax(), local.yMin()}), color, {uv.xMax(), uv.yMin()}});
  vertices.push_back({toScreen.Map({local.xMax(), local.yMax()}), color, {uv.xMax(), uv.yMax()}});
  vertices.push_back({toScreen.Map({local.xMin(), local.yMax()}), color, {uv.xMin(), uv.yMax()}});
  // Split along the second diagonal, as DrawList::AddQuad does.
  indices.insert(indices.end(), {base, base + 1, base + 3, base + 1, base + 2, base + 3});
}

}  // namespace eng
