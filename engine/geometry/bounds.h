#pragma once
// Axis-aligned bounds of paths. PathBounds are closed: boxes that only touch overlap.
#include <limits>

#include "engine/geometry/path.h"

namespace eng {

struct PathBounds {
  // Default bounds are empty (inverted), so growing them by any point gives that point.
  double minX = std::numeric_limits<double>::infinity();
  double minY = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity();
  double maxY = -std::numeric_limits<double>::infinity();

  bool empty() const { return !(minX <= maxX && minY <= maxY); }
  // False when either side is empty.
  bool Overlaps(const PathBounds& other) const;
};

// Covers every point of each path, whatever its length; a path with a NaN coordinate is left out.
PathBounds GetBounds(const PathD& path);
PathBounds GetBounds(const PathsD& paths);

}  // namespace eng
