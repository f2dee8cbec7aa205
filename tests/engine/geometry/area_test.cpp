#include "engine/geometry/area.h"

#include <limits>

#include <gtest/gtest.h>

#include "shapes.h"

namespace {

using test::Rect;

TEST(Area, SignFollowsOrientation) {
  EXPECT_DOUBLE_EQ(eng::Area(Rect(0, 0, 3, 2)), 6.0);
  EXPECT_DOUBLE_EQ(eng::Area(test::Reversed(Rect(0, 0, 3, 2))), -6.0);
  // A bow-tie's lobes cancel.
  EXPECT_DOUBLE_EQ(eng::Area(test::BowTie()), 0.0);
}

TEST(Area, SumOfPathsSubtractsClockwiseHoles) { EXPECT_DOUBLE_EQ(eng::Area(test::Ring()), 64.0); }

TEST(Area, KeepsItsDigitsFarFromTheOrigin) {
  // Raw shoelace products near 1e16 would lose the fractional part of this area.
  EXPECT_DOUBLE_EQ(eng::Area(Rect(1e8, 1e8, 1e8 + 0.5, 1e8 + 0.25)), 0.125);
}

TEST(Area, DegeneratePathsCountAsZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(eng::Area(eng::PathD{}), 0.0);
  EXPECT_EQ(eng::Area(eng::PathD{{0, 0}, {1, 1}}), 0.0);
  EXPECT_EQ(eng::Area(eng::PathsD{Rect(0, 0, 1, 1), {{0, 0}, {nan, 1}, {1, 1}}}), 1.0);
}

}  // namespace
