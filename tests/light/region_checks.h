#pragma once
// Compares polygon results as regions, by area and by point containment at random points, since equal regions may
// list different vertices.
//
// Two Clipper results for one region can also differ where Clipper computes a vertex (where edges cross): it rounds
// that vertex to the 0.01 grid, and how depends on every edge of the call, even far ones, through the scan lines
// they add. SameRegion allows for that: areas may differ by one grid step along the longer boundary, and
// containment must agree at every sample more than two grid steps from both boundaries. ExactlySameRegion is for
// results that have no computed vertex.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/geometry/area.h"
#include "engine/geometry/bounds.h"
#include "engine/geometry/path.h"
#include "engine/geometry/point_in_paths.h"

namespace lighttest {

namespace region_detail {

inline double Perimeter(const eng::PathsD& paths) {
  double length = 0;
  for (const eng::PathD& path : paths) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      const eng::PointD a = path[i], b = path[(i + 1) % path.size()];
      length += std::hypot(b.x - a.x, b.y - a.y);
    }
  }
  return length;
}

inline double DistanceToBoundary(const eng::PathsD& paths, eng::PointD p) {
  double best = std::numeric_limits<double>::infinity();
  for (const eng::PathD& path : paths) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      const eng::PointD a = path[i], b = path[(i + 1) % path.size()];
      const double dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
      const double t = squared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
      best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
  }
  return best;
}

inline ::testing::AssertionResult Compare(const eng::PathsD& actual, const eng::PathsD& expected, unsigned seed,
                                          double areaTolerance, double margin) {
  const double areaActual = eng::Area(actual), areaExpected = eng::Area(expected);
  if (std::abs(areaActual - areaExpected) > areaTolerance) {
    return ::testing::AssertionFailure() << "areas differ: " << areaActual << " vs " << areaExpected;
  }
  eng::PathBounds box = eng::GetBounds(actual);
  const eng::PathBounds other = eng::GetBounds(expected);
  if (box.empty() != other.empty()) return ::testing::AssertionFailure() << "only one region is empty";
  if (box.empty()) return ::testing::AssertionSuccess();
  box = {std::min(box.minX, other.minX) - 1, std::min(box.minY, other.minY) - 1, std::max(box.maxX, other.maxX) + 1,
         std::max(box.maxY, other.maxY) + 1};
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> x(box.minX, box.maxX), y(box.minY, box.maxY);
  for (int i = 0; i < 300; ++i) {
    const eng::PointD p{x(random), y(random)};
    if (eng::PointInPaths(actual, p) == eng::PointInPaths(expected, p)) continue;
    if (margin > 0 && (DistanceToBoundary(actual, p) <= margin || DistanceToBoundary(expected, p) <= margin)) continue;
    return ::testing::AssertionFailure() << "containment of (" << p.x << ", " << p.y << ") differs";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace region_detail

inline ::testing::AssertionResult SameRegion(const eng::PathsD& actual, const eng::PathsD& expected,
                                             unsigned seed = 1) {
  constexpr double kGrid = 0.01;
  const double tolerance =
      kGrid * std::max(region_detail::Perimeter(actual), region_detail::Perimeter(expected)) + 1e-9;
  return region_detail::Compare(actual, expected, seed, tolerance, 2 * kGrid);
}

inline ::testing::AssertionResult ExactlySameRegion(const eng::PathsD& actual, const eng::PathsD& expected,
                                                    unsigned seed = 1) {
  return region_detail::Compare(actual, expected, seed, 1e-9, 0);
}

}  // namespace lighttest
