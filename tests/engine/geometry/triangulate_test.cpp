/*
 * Checks that Triangulate covers what a fill rule fills, exactly once and with counter-clockwise
 * triangles. Areas are summed and compared with known values or with the polygon and boolean code,
 * while probe points show where the covered region lies. Neither check is enough alone: a total
 * can be right with the wrong part filled, and a few points can miss a gap.
 */
#include "engine/geometry/triangulate.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/area.h"
#include "engine/geometry/boolean_ops.h"
#include "shapes.h"

namespace {

using eng::FillRule;
using eng::PathsD;
using eng::PointD;
using eng::Triangle;
using test::Rect;

// Areas are signed, so a clockwise triangle would subtract and could hide an overlap; the tests
// therefore check the turning direction as well.
double TotalArea(const std::vector<Triangle>& triangles) {
  double total = 0.0;
  for (const Triangle& t : triangles) total += test::TriangleArea(t);
  return total;
}

// A point on an edge shared by two triangles counts for neither, so probe points need to stay off
// inner edges.
int Coverage(const std::vector<Triangle>& triangles, PointD p) {
  int count = 0;
  for (const Triangle& t : triangles) count += test::StrictlyInside({t.a, t.b, t.c}, p) ? 1 : 0;
  return count;
}

void ExpectCounterClockwise(const std::vector<Triangle>& triangles) {
  for (const Triangle& t : triangles) EXPECT_GT(test::TriangleArea(t), 0.0);
}

// The area is 100 - 36 = 64.
TEST(Triangulate, RingLeavesItsHoleUncovered) {
  const auto triangles = eng::Triangulate(test::Ring());
  ExpectCounterClockwise(triangles);
  EXPECT_NEAR(TotalArea(triangles), 64.0, 1e-4);
  EXPECT_EQ(Coverage(triangles, {5.0, 5.1}), 0);
  EXPECT_EQ(Coverage(triangles, {1.3, 0.7}), 1);
  EXPECT_EQ(Coverage(triangles, {9.1, 4.3}), 1);
}

struct RuleCase {
  std::string name;
  PathsD paths;
  FillRule rule;
  double area;
  // Each of these points must lie in exactly one triangle, so overlapping output fails too.
  std::vector<PointD> covered;
  std::vector<PointD> uncovered;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class TriangulateRuleTest : public ::testing::TestWithParam<RuleCase> {};

// Both one-sided bow tie rules expect area 1, so only the points tell which lobe was filled.
TEST_P(TriangulateRuleTest, CoversWhatTheRuleFills) {
  const RuleCase& c = GetParam();
  const auto triangles = eng::Triangulate(c.paths, c.rule);
  ExpectCounterClockwise(triangles);
  EXPECT_NEAR(TotalArea(triangles), c.area, 1e-4);
  for (PointD p : c.covered) EXPECT_EQ(Coverage(triangles, p), 1) << "(" << p.x << ", " << p.y << ")";
  for (PointD p : c.uncovered) EXPECT_EQ(Coverage(triangles, p), 0) << "(" << p.x << ", " << p.y << ")";
}

// Two squares of area 16 share a 2 x 2 corner: non-zero fills 16 + 16 - 4 = 28, even-odd drops the
// shared part and fills 24.
const PathsD kOverlapping{Rect(0, 0, 4, 4), Rect(2, 2, 6, 6)};

INSTANTIATE_TEST_SUITE_P(
    Rules, TriangulateRuleTest,
    ::testing::Values(
        // The crossing at (1, 1) only exists through the combine callback.
        RuleCase{"BowTieNonZero", {test::BowTie()}, FillRule::NonZero, 2.0, {{0.5, 1.1}, {1.5, 0.9}}, {{1.1, 0.5}}},
        RuleCase{"BowTiePositive", {test::BowTie()}, FillRule::Positive, 1.0, {{0.5, 1.1}}, {{1.5, 0.9}}},
        RuleCase{"BowTieNegative", {test::BowTie()}, FillRule::Negative, 1.0, {{1.5, 0.9}}, {{0.5, 1.1}}},
        RuleCase{"OverlapNonZero", kOverlapping, FillRule::NonZero, 28.0, {{1.13, 0.71}, {3.37, 2.81}, {5.23, 4.67}}, {}},
        RuleCase{"OverlapEvenOdd", kOverlapping, FillRule::EvenOdd, 24.0, {{1.13, 0.71}, {5.23, 4.67}}, {{3.37, 2.81}}},
        RuleCase{"ClockwiseSquareNonZero", {test::Reversed(Rect(0, 0, 2, 2))}, FillRule::NonZero, 4.0,
                 {{0.9, 1.3}}, {}},
        RuleCase{"ClockwiseSquarePositive", {test::Reversed(Rect(0, 0, 2, 2))}, FillRule::Positive, 0.0, {},
                 {{0.9, 1.3}}}),
    [](const auto& info) { return info.param.name; });

TEST(Triangulate, LightFanMatchesItsPolygonArea) {
  const eng::PathD fan = test::Circle(3.0, -2.0, 7.5, 200);
  const auto triangles = eng::Triangulate(PathsD{fan});
  ExpectCounterClockwise(triangles);
  // A convex polygon of n points splits into n - 2 triangles when no vertex is added.
  EXPECT_EQ(triangles.size(), 198u);
  EXPECT_NEAR(TotalArea(triangles), eng::Area(fan), 1e-3);
}

TEST(Triangulate, SelfIntersectingStarAgreesWithClipperUnderEachRule) {
  // A pentagram: its pentagon centre winds twice.
  eng::PathD star;
  // Taking every second of five circle points visits them as 0, 2, 4, 1, 3, which makes the edges
  // cross.
  for (int i = 0; i < 5; ++i) star.push_back(test::Circle(0, 0, 10, 5)[(i * 2) % 5]);
  for (FillRule rule : {FillRule::NonZero, FillRule::EvenOdd}) {
    const auto triangles = eng::Triangulate(PathsD{star}, rule);
    ExpectCounterClockwise(triangles);
    // The union resolves the crossings first, since the plain area of the star's path would count
    // its centre twice.
    EXPECT_NEAR(TotalArea(triangles), eng::Area(eng::Union(PathsD{star}, rule, 6)), 1e-3);
    EXPECT_EQ(Coverage(triangles, {0.1, 0.2}), rule == FillRule::NonZero ? 1 : 0);
  }
}

}  // namespace
