/*
 * Tests the bounding box computed from paths and the overlap check between two boxes. The path
 * tests fix what counts as empty and how NaN coordinates are treated, and a parameterized suite
 * runs the overlap check in both directions.
 */
#include "engine/geometry/bounds.h"

#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "shapes.h"

namespace {

using eng::PathBounds;
using test::Rect;

TEST(PathBounds, CoversEveryPathAndSkipsNaNPaths) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // One NaN discards its whole path: the valid point (100, 100) beside it would otherwise raise
  // both maxima to 100. The maxima stay at 3, from the rectangle, and 7, from the second path.
  const PathBounds bounds = eng::GetBounds(eng::PathsD{Rect(1, 2, 3, 4), {{-1, 0}, {0, 7}}, {{nan, 100}, {100, 100}}});
  EXPECT_EQ(bounds.minX, -1.0);
  EXPECT_EQ(bounds.minY, 0.0);
  EXPECT_EQ(bounds.maxX, 3.0);
  EXPECT_EQ(bounds.maxY, 7.0);
  EXPECT_FALSE(bounds.empty());
}

TEST(PathBounds, EmptyInputGivesEmptyBounds) {
  EXPECT_TRUE(PathBounds{}.empty());
  EXPECT_TRUE(eng::GetBounds(eng::PathD{}).empty());
  EXPECT_TRUE(eng::GetBounds(eng::PathsD{{}, {}}).empty());
  // A single point is a box of zero size, not empty.
  EXPECT_FALSE(eng::GetBounds(eng::PathD{{2, 3}}).empty());
}

struct OverlapCase {
  std::string name;
  PathBounds a, b;
  bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class BoundsOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(BoundsOverlapTest, IsSymmetric) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
  EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps);
}

// Boxes are closed, so sharing just the edge at x = 1 counts as overlapping. An empty box overlaps
// nothing, whichever side it is on.
INSTANTIATE_TEST_SUITE_P(Cases, BoundsOverlapTest,
                         ::testing::Values(OverlapCase{"Crossing", {0, 0, 2, 2}, {1, 1, 3, 3}, true},
                                           OverlapCase{"Contained", {0, 0, 4, 4}, {1, 1, 2, 2}, true},
                                           OverlapCase{"TouchingEdges", {0, 0, 1, 1}, {1, 0, 2, 1}, true},
                                           OverlapCase{"ApartInX", {0, 0, 1, 1}, {1.5, 0, 2, 1}, false},
                                           OverlapCase{"ApartInYOnly", {0, 0, 1, 1}, {0, 2, 1, 3}, false},
                                           OverlapCase{"EmptySide", {0, 0, 1, 1}, PathBounds{}, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
