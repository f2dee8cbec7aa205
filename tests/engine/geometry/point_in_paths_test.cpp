/*
 * Checks PointInPaths against one fixed set of squares under four fill rules, then two shapes of
 * their own for rounding and degenerate paths. Each table row pairs a point with its expected
 * answer per rule, and one parameterized test asks all four. The squares give windings of 0, 1, 2
 * and -1, so the rules disagree somewhere.
 */
#include "engine/geometry/point_in_paths.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "shapes.h"

namespace {

using eng::FillRule;
using eng::PathsD;
using eng::PointD;
using test::Rect;

// Two counter-clockwise squares, the inner one winding the centre twice; a clockwise square around (20, 20).
const PathsD kShapes{Rect(0, 0, 10, 10), Rect(4, 4, 6, 6), test::Reversed(Rect(18, 18, 22, 22))};

struct ContainmentCase {
  std::string name;
  PointD point;
  // Expected answers by winding: not zero, odd, above zero, below zero. At (5, 5) both
  // counter-clockwise squares count, so winding 2 gives true, false, true, false.
  bool nonZero, evenOdd, positive, negative;
};

void PrintTo(const ContainmentCase& c, std::ostream* os) { *os << c.name; }

class PointInPathsTest : public ::testing::TestWithParam<ContainmentCase> {};

TEST_P(PointInPathsTest, WindingUnderEachRule) {
  const ContainmentCase& c = GetParam();
  EXPECT_EQ(eng::PointInPaths(kShapes, c.point, FillRule::NonZero), c.nonZero);
  EXPECT_EQ(eng::PointInPaths(kShapes, c.point, FillRule::EvenOdd), c.evenOdd);
  EXPECT_EQ(eng::PointInPaths(kShapes, c.point, FillRule::Positive), c.positive);
  EXPECT_EQ(eng::PointInPaths(kShapes, c.point, FillRule::Negative), c.negative);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PointInPathsTest,
    ::testing::Values(ContainmentCase{"WindingOnce", {2, 2}, true, true, true, false},
                      ContainmentCase{"WindingTwice", {5, 5}, true, false, true, false},
                      ContainmentCase{"WindingMinusOnce", {20, 20}, true, true, false, true},
                      ContainmentCase{"Outside", {15, 5}, false, false, false, false},
                      // The outline belongs to the shape under every rule, even where the rule excludes both sides.
                      ContainmentCase{"OnOuterEdge", {10, 5}, true, true, true, true},
                      ContainmentCase{"OnVertex", {0, 0}, true, true, true, true},
                      ContainmentCase{"OnInnerEdgeBetweenOnceAndTwice", {4, 5}, true, true, true, true},
                      ContainmentCase{"JustOutsideEdge", {10.000001, 5}, false, false, false, false},
                      // Level with a vertex: the half-open crossing rule must not count it twice.
                      ContainmentCase{"LevelWithVertices", {2, 4}, true, true, true, false}),
    [](const auto& info) { return info.param.name; });

// The edge is x + y = 0.3, but as doubles 0.1 and 0.2 add up to slightly more than 0.3, so an
// exact comparison could reject the point.
TEST(PointInPaths, SlantedEdgeCountsAsInside) {
  const PathsD triangle{{{0, 0}, {0.3, 0}, {0, 0.3}}};
  EXPECT_TRUE(eng::PointInPaths(triangle, {0.1, 0.2}));
  EXPECT_FALSE(eng::PointInPaths(triangle, {0.1, 0.2 + 1e-6}));
}

// (5, 0) lies on the two-point path's segment, so counting that path's outline would return true.
TEST(PointInPaths, IgnoresDegeneratePaths) {
  const PathsD degenerate{{{0, 0}, {10, 0}}, {}};
  EXPECT_FALSE(eng::PointInPaths(degenerate, {5, 0}));
}

}  // namespace
