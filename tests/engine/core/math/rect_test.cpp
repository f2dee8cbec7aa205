/*
 * Checks a rectangle stored as a minimum corner plus width and height: its derived edges and
 * center, construction from corners, and the edge rules of its point and overlap tests.
 */
#include "engine/core/math/rect.h"

#include <gtest/gtest.h>

namespace {

using eng::Rect;
using eng::Vector2;

TEST(Rect, Accessors) {
  const Rect r{1.0f, -2.0f, 4.0f, 6.0f};
  EXPECT_EQ(r.xMin(), 1.0f);
  EXPECT_EQ(r.xMax(), 5.0f);
  EXPECT_EQ(r.yMin(), -2.0f);
  EXPECT_EQ(r.yMax(), 4.0f);
  EXPECT_TRUE(r.center().ExactlyEquals({3.0f, 1.0f}));
  EXPECT_TRUE(r.size().ExactlyEquals({4.0f, 6.0f}));
  EXPECT_TRUE(r.position().ExactlyEquals({1.0f, -2.0f}));
  // The last two arguments are maximum edges, not sizes: 5 - 1 = 4 wide and 4 - (-2) = 6 high.
  EXPECT_EQ(Rect::MinMaxRect(1.0f, -2.0f, 5.0f, 4.0f), r);
  EXPECT_EQ((Rect{Vector2{1.0f, -2.0f}, Vector2{4.0f, 6.0f}}), r);
  EXPECT_EQ(r.ToString(), "(x:1.00, y:-2.00, width:4.00, height:6.00)");
}

// Half-open edges mean that two rectangles sharing a side never both contain a point on it.
TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
  const Rect r{0.0f, 0.0f, 2.0f, 1.0f};
  struct Case {
    Vector2 point;
    bool inside;
  };
  for (const Case& c : {Case{{0.0f, 0.0f}, true}, Case{{1.0f, 0.5f}, true}, Case{{1.999f, 0.999f}, true},
                        Case{{2.0f, 0.5f}, false}, Case{{1.0f, 1.0f}, false}, Case{{2.0f, 1.0f}, false},
                        Case{{-0.001f, 0.5f}, false}, Case{{1.0f, -0.001f}, false}}) {
    EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
  }
}

// Touching is not overlapping: a neighbour starting at x = 2, where r ends, is rejected, as is one
// that meets r at a corner.
TEST(Rect, OverlapsNeedsSharedInterior) {
  const Rect r{0.0f, 0.0f, 2.0f, 2.0f};
  struct Case {
    Rect other;
    bool overlaps;
  };
  for (const Case& c : {Case{{1.0f, 1.0f, 2.0f, 2.0f}, true}, Case{{0.5f, 0.5f, 0.5f, 0.5f}, true},
                        Case{{-1.0f, -1.0f, 4.0f, 4.0f}, true}, Case{{2.0f, 0.0f, 1.0f, 2.0f}, false},
                        Case{{0.0f, 2.0f, 2.0f, 1.0f}, false}, Case{{-1.0f, -1.0f, 1.0f, 1.0f}, false},
                        Case{{3.0f, 3.0f, 1.0f, 1.0f}, false}}) {
    EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other;
    // The answer must not depend on which rectangle is asked.
    EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other;
  }
}

}  // namespace
