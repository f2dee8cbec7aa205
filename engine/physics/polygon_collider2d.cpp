#include "engine/physics/polygon_collider2d.h"

#include <algorithm>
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

void PolygonCollider2D::BuildShapes(ShapeSink& sink) {
  if (piecesStale_) {
    piecesStale_ = false;
    physics_geometry::Paths usable;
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
    pieces_ = usable.empty() ? physics_geometry::Paths{} : physics_geometry::SolidPieces(usable);
  }
  for (const auto& piece : pieces_) sink.AddPolygon(piece.data(), static_cast<int>(piece.size()));
}

}  // namespace eng
