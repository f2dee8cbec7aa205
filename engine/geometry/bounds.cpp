/*
 * Computes boxes by growing an inverted, empty one over each path's points, so no paths at all
 * give an empty box.
 */
#include "engine/geometry/bounds.h"

#include <algorithm>

#include "engine/geometry/path_validation.h"

namespace eng {
namespace {

// Checked up front because a NaN point's other coordinate would still stretch the box.
void Grow(PathBounds& bounds, const PathD& path) {
  if (geometry_detail::HasNaN(path)) return;
  for (const PointD& p : path) {
    bounds.minX = std::min(bounds.minX, p.x);
    bounds.minY = std::min(bounds.minY, p.y);
    bounds.maxX = std::max(bounds.maxX, p.x);
    bounds.maxY = std::max(bounds.maxY, p.y);
  }
}

}  // namespace

bool PathBounds::Overlaps(const PathBounds& other) const {
  if (empty() || other.empty()) return false;
  // Ranges [0, 1] and [1, 2] pass, as 0 <= 2 and 1 <= 1.
  return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
}

PathBounds GetBounds(const PathD& path) {
  PathBounds bounds;
  Grow(bounds, path);
  return bounds;
}

PathBounds GetBounds(const PathsD& paths) {
  PathBounds bounds;
  for (const PathD& path : paths) Grow(bounds, path);
  return bounds;
}

}  // namespace eng
