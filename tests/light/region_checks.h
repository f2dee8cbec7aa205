#pragma once
// Compares polygon results as regions: equal area and the same answer for point containment at random points.
// Clipped geometry is compared this way because two equal regions may list different vertices.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/geometry/area.h"
#include "engine/geometry/bounds.h"
#include "engine/geometry/path.h"
#include "engine/geometry/point_in_paths.h"

namespace lighttest {

inline ::testing::AssertionResult SameRegion(const eng::PathsD& actual, const eng::PathsD& expected,
                                             unsigned seed = 1, int samples = 300) {
  const double areaActual = eng::Area(actual), areaExpected = eng::Area(expected);
  if (std::abs(areaActual - areaExpected) > 1e-6) {
    return ::testing::AssertionFailure() << "areas differ: " << areaActual << " vs " << areaExpected;
  }
  eng::Bounds box = eng::GetBounds(actual);
  const eng::Bounds other = eng::GetBounds(expected);
  if (box.empty() != other.empty()) return ::testing::AssertionFailure() << "one region is empty";
  if (box.empty()) return ::testing::AssertionSuccess();
  box = {std::min(box.minX, other.minX) - 1, std::min(box.minY, other.minY) - 1, std::max(box.maxX, other.maxX) + 1,
         std::max(box.maxY, other.maxY) + 1};
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> x(box.minX, box.maxX), y(box.minY, box.maxY);
  for (int i = 0; i < samples; ++i) {
    const eng::PointD p{x(random), y(random)};
    if (eng::PointInPaths(actual, p) != eng::PointInPaths(expected, p)) {
      return ::testing::AssertionFailure() << "containment of (" << p.x << ", " << p.y << ") differs";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace lighttest
