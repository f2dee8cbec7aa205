/*
 * Checks what GenerateAABB derives from the polygons in cacheData: a bounds vector and a winding
 * flag for each, found at the polygon's own index in two parallel arrays. Each test fills
 * cacheData by hand and then calls GenerateAABB, reading the arrays only afterwards.
 */
#include "light/game_polygon_group.h"

#include <gtest/gtest.h>

#include "engine/geometry/shapes.h"

namespace {

using PolygonNs::GamePolygonGroup;

TEST(GamePolygonGroupTest, BoundsAreMaxYMinYMinXMaxXAndWindingIsTheShoelaceSign) {
  GamePolygonGroup group("base", 0);
  group.cacheData = {
      test::Rect(1, -2, 4, 3),                    // counter-clockwise
      test::Reversed(test::Rect(-5, 0, -1, 0.5)),  // clockwise
      {{0, 0}, {1, 1}, {2, 2}},                    // no area: counts as counter-clockwise
      {{7, 8}},                                    // one point
  };
  group.GenerateAABB();
  ASSERT_EQ(group.polygonAABBs.size(), 4u);
  ASSERT_EQ(group.isClockwise.size(), 4u);
  EXPECT_EQ(group.polygonAABBs[0], eng::Vector4(3, -2, 1, 4));
  EXPECT_EQ(group.polygonAABBs[1], eng::Vector4(0.5f, 0, -5, -1));
  EXPECT_EQ(group.polygonAABBs[3], eng::Vector4(8, 8, 7, 7));
  EXPECT_FALSE(group.isClockwise[0]);
  EXPECT_TRUE(group.isClockwise[1]);
  EXPECT_FALSE(group.isClockwise[2]);
  EXPECT_FALSE(group.isClockwise[3]);
}

TEST(GamePolygonGroupTest, WindingIsDecidedInSinglePrecision) {
  // Clockwise in doubles, but 1e8 + 1 is 1e8 as a float: every point is the same, the sum is 0.
  GamePolygonGroup group("base", 0);
  // Floats near 1e8 lie 8 apart, so adding 1 rounds back to 1e8; in doubles the three points stay
  // distinct.
  group.cacheData = {{{1e8, 1e8}, {1e8, 1e8 + 1}, {1e8 + 1, 1e8}}};
  group.GenerateAABB();
  EXPECT_FALSE(group.isClockwise[0]);
}

TEST(GamePolygonGroupTest, RebuildingReplacesTheOldEntries) {
  GamePolygonGroup group("base", 0);
  group.cacheData = {test::Rect(0, 0, 1, 1), test::Rect(2, 2, 3, 3)};
  group.GenerateAABB();
  group.cacheData = {test::Reversed(test::Rect(0, 0, 1, 1))};
  group.GenerateAABB();
  // Appending would give 3 entries and leave the old counter-clockwise flag at index 0, so both
  // the size and the flag are checked.
  ASSERT_EQ(group.polygonAABBs.size(), 1u);
  EXPECT_TRUE(group.isClockwise[0]);
}

}  // namespace
