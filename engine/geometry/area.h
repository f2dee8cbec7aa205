#pragma once
// Signed polygon area (shoelace): positive for counter-clockwise paths, so a ring's outer contour minus its
// clockwise hole sums to the ring's area. Paths with fewer than 3 points or a NaN coordinate count as 0.
#include "engine/geometry/path.h"

namespace eng {

double Area(const PathD& path);
double Area(const PathsD& paths);

}  // namespace eng
