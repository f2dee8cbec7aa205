#include "engine/geometry/ear_clipping.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/area.h"
#include "engine/geometry/point_in_paths.h"
#include "engine/geometry/tessellator.h"
#include "shapes.h"

namespace {

using eng::PathD;
using eng::PathsD;
using eng::PointD;
using eng::geometry_detail::EarClipRings;
using eng::geometry_detail::Tessellation;
using test::Rect;
using test::Reversed;

constexpr eng::FillRule kNonZero = eng::FillRule::NonZero;
constexpr eng::TriangleCover kOnce = eng::TriangleCover::Once;
constexpr eng::TriangleCover kOverlapping = eng::TriangleCover::AtLeastOnce;

double TwiceArea(const PointD& a, const PointD& b, const PointD& c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

double TotalArea(const Tessellation& t) {
  double twice = 0.0;
  for (std::size_t i = 0; i < t.corners.size(); i += 3) {
    twice += TwiceArea(t.vertices[t.corners[i]], t.vertices[t.corners[i + 1]], t.vertices[t.corners[i + 2]]);
  }
  return twice * 0.5;
}

// How many triangles hold p strictly inside.
int Coverage(const Tessellation& t, PointD p) {
  int count = 0;
  for (std::size_t i = 0; i < t.corners.size(); i += 3) {
    const PointD& a = t.vertices[t.corners[i]];
    const PointD& b = t.vertices[t.corners[i + 1]];
    const PointD& c = t.vertices[t.corners[i + 2]];
    if (TwiceArea(a, b, p) > 0 && TwiceArea(b, c, p) > 0 && TwiceArea(c, a, p) > 0) ++count;
  }
  return count;
}

double AbsArea(const PathsD& paths) {
  double total = 0.0;
  for (const PathD& path : paths) total += std::abs(eng::Area(path));
  return total;
}

// A star around (cx, cy): points at rising angles, each at its own radius, sometimes with points in between along
// the straight edge to the next, as cut paths have along a cell's side. Simple by construction.
PathD Star(std::mt19937& random, double cx, double cy, double radius) {
  std::uniform_int_distribution<int> count(3, 24);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const int n = count(random);
  PathD path;
  for (int i = 0; i < n; ++i) {
    const double angle = 2.0 * std::numbers::pi * (i + 0.8 * unit(random)) / n;
    const double r = radius * (0.3 + 0.7 * unit(random));
    // On the 0.01 steps booleans leave.
    const auto step = [](double v) { return std::round(v * 100) / 100; };
    path.push_back({step(cx + r * std::cos(angle)), step(cy + r * std::sin(angle))});
  }
  PathD withStraightRuns;
  for (std::size_t i = 0; i < path.size(); ++i) {
    withStraightRuns.push_back(path[i]);
    if (unit(random) < 0.2) {
      const PointD& a = path[i];
      const PointD& b = path[(i + 1) % path.size()];
      withStraightRuns.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
  }
  return unit(random) < 0.5 ? withStraightRuns : Reversed(withStraightRuns);
}

// Every triangle is counter-clockwise, and a point is covered once inside the paths (as GLU fills them) and not at
// all outside them.
void ExpectSameRegionAsTheRule(const PathsD& paths, const Tessellation& t, std::mt19937& random) {
  for (std::size_t i = 0; i < t.corners.size(); i += 3) {
    EXPECT_GT(TwiceArea(t.vertices[t.corners[i]], t.vertices[t.corners[i + 1]], t.vertices[t.corners[i + 2]]), 0.0);
  }
  EXPECT_NEAR(TotalArea(t), AbsArea(paths), 1e-9 * (1.0 + AbsArea(paths)));
  std::uniform_real_distribution<double> coordinate(-1.0, 13.0);
  for (int i = 0; i < 400; ++i) {
    const PointD p{coordinate(random), coordinate(random)};
    const int covered = Coverage(t, p);
    if (eng::PointInPaths(paths, p)) {
      EXPECT_LE(covered, 1) << p.x << ", " << p.y;  // on an inner edge it may be none
    } else {
      EXPECT_EQ(covered, 0) << p.x << ", " << p.y;
    }
  }
}

TEST(EarClipRings, RandomApartStarsFillWhatGluFills) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    // Up to four stars on a 2 x 2 grid of 6-unit places, so they never meet.
    PathsD paths;
    std::uniform_int_distribution<int> count(1, 4);
    const int stars = count(random);
    for (int s = 0; s < stars; ++s) paths.push_back(Star(random, 3.0 + 6.0 * (s % 2), 3.0 + 6.0 * (s / 2), 2.9));
    Tessellation ears;
    ASSERT_TRUE(EarClipRings(paths, kNonZero, kOnce, ears)) << "round " << round;
    ExpectSameRegionAsTheRule(paths, ears, random);

    Tessellation glu;
    ASSERT_TRUE(eng::geometry_detail::Tessellate(paths, eng::FillRule::NonZero, 1e30, "test", glu));
    EXPECT_NEAR(TotalArea(ears), TotalArea(glu), 1e-9 * (1.0 + TotalArea(glu)));
  }
}

TEST(EarClipRings, CellCutOutlinesAreClipped) {
  std::mt19937 random(3);
  // A ground strip cut by a cell's sides: a jagged top, straight runs along the cut, a notch the light bit out.
  const PathsD cut{{{0, 0}, {2, 0}, {4, 0}, {4, 1.5}, {3.5, 1.5}, {3.2, 0.7}, {2.6, 0.7}, {2.4, 1.75}, {1.5, 2},
                    {1, 1.25}, {0.5, 2}, {0, 2}, {0, 1}},
                   Rect(5, 0, 7, 0.5)};
  Tessellation t;
  ASSERT_TRUE(EarClipRings(cut, kNonZero, kOnce, t));
  ExpectSameRegionAsTheRule(cut, t, random);
  EXPECT_EQ(t.corners.size() % 3, 0u);

  // Zero-width spikes, where a cut path runs along a side and back, and points repeated in a row enclose nothing:
  // they go, across the path's end too.
  const PathsD spiky{{{0, 0}, {2, 0}, {2, 0}, {2, 2}, {2, 3}, {2, 1}, {0, 2}, {-1, 2}, {0, 2}, {0, 1}, {0, -1}}};
  ASSERT_TRUE(EarClipRings(spiky, kNonZero, kOnce, t));
  ExpectSameRegionAsTheRule(spiky, t, random);
  EXPECT_NEAR(TotalArea(t), 3.0, 1e-12);
}

struct RefusedCase {
  std::string name;
  PathsD paths;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class EarClipApartRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// What needs the rule's sweep: crossings, overlaps, holes and shared points, whose fill depends on both paths.
TEST_P(EarClipApartRefusedTest, LeavesItToTheTessellator) {
  Tessellation t;
  EXPECT_FALSE(EarClipRings(GetParam().paths, kNonZero, kOnce, t));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Shapes, EarClipApartRefusedTest,
    ::testing::Values(
        RefusedCase{"BowTie", {test::BowTie()}},
        RefusedCase{"Hole", test::Ring()},
        RefusedCase{"Nested", {Rect(0, 0, 10, 10), Rect(2, 2, 8, 8)}},
        RefusedCase{"Crossing", {Rect(0, 0, 2, 2), Rect(1, 1, 3, 3)}},
        // Overlapping with no two edges crossing: the sides run along each other.
        RefusedCase{"OverlapAlongSides", {Rect(0, 0, 2, 2), Rect(1, 0, 3, 2)}},
        RefusedCase{"SharedSide", {Rect(0, 0, 1, 1), Rect(1, 0, 2, 1)}},
        RefusedCase{"SharedCorner", {Rect(0, 0, 1, 1), Rect(1, 1, 2, 2)}},
        RefusedCase{"TouchesItself", {{{0, 0}, {4, 0}, {4, 2}, {2, 0}, {0, 2}}}},
        RefusedCase{"NaN", {{{0, 0}, {1, 0}, {kNaN, 1}}}},
        RefusedCase{"TooFewPoints", {Rect(0, 0, 1, 1), {{5, 5}, {6, 6}}}},
        RefusedCase{"BeyondFloat", {{{0, 0}, {1e39, 0}, {0, 1}}}}),
    [](const auto& info) { return info.param.name; });

// Overlapping paths that all turn one way: every point inside any of them is covered, none outside.
TEST(EarClipRings, PathsTurningTheSameWayMayOverlapWhenAllowed) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> coordinate(-1.0, 13.0);
  for (int round = 0; round < 100; ++round) {
    const bool clockwise = round % 2 == 1;
    PathsD paths;
    for (int s = 0; s < 3; ++s) {
      const PathD star = Star(random, 4.0 + 2.0 * s, 5.0 + (s % 2), 3.0);
      paths.push_back((eng::Area(star) < 0) == clockwise ? star : Reversed(star));
    }
    Tessellation t;
    ASSERT_TRUE(EarClipRings(paths, kNonZero, kOverlapping, t)) << "round " << round;
    for (int i = 0; i < 300; ++i) {
      const PointD p{coordinate(random), coordinate(random)};
      if (!eng::PointInPaths(paths, p)) {
        EXPECT_EQ(Coverage(t, p), 0) << p.x << ", " << p.y;
      }
    }
    // Each path is covered whole by its own triangles, so the total is the sum of the paths' areas.
    EXPECT_NEAR(TotalArea(t), AbsArea(paths), 1e-9 * AbsArea(paths));
  }
}

TEST(EarClipRings, PathsTurningBothWaysMustStillLieApart) {
  Tessellation t;
  // A hole cut by its clockwise path: overlapping it would fill it.
  EXPECT_FALSE(EarClipRings(test::Ring(), kNonZero, kOverlapping, t));
  EXPECT_FALSE(EarClipRings({Rect(0, 0, 2, 2), Reversed(Rect(1, 1, 3, 3))}, kNonZero, kOverlapping, t));
  EXPECT_TRUE(EarClipRings({Rect(0, 0, 2, 2), Reversed(Rect(3, 0, 4, 1))}, kNonZero, kOverlapping, t));
  EXPECT_NEAR(TotalArea(t), 5.0, 1e-12);
  // A path crossing itself is never taken.
  EXPECT_FALSE(EarClipRings({test::BowTie(), Rect(5, 5, 6, 6)}, kNonZero, kOverlapping, t));
}

// A path touching itself, as one cut at a cell's side does where its own point lies on that side, is split there
// into parts when paths may overlap: parts turning the same way fill what the path fills, once over.
TEST(EarClipRings, APathTouchingItselfIsSplitWhereItTouches) {
  std::mt19937 random(9);
  const PathsD onItsSide{{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {4, 2}, {2, 4}, {0, 4}}};
  const PathsD atItsCorner{{{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}}};
  for (const PathsD& paths : {onItsSide, atItsCorner, PathsD{Reversed(onItsSide[0]), Reversed(Rect(5, 5, 6, 6))}}) {
    Tessellation t;
    EXPECT_FALSE(EarClipRings(paths, kNonZero, kOnce, t));
    ASSERT_TRUE(EarClipRings(paths, kNonZero, kOverlapping, t));
    ExpectSameRegionAsTheRule(paths, t, random);
  }
  // A part turning the other way is a hole touching the rest: left to the tessellator.
  const PathsD holeAtItsSide{{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}, {2, 3}, {2, 1}, {0, 2}}};
  Tessellation t;
  EXPECT_FALSE(EarClipRings(holeAtItsSide, kNonZero, kOverlapping, t));
}

}  // namespace
