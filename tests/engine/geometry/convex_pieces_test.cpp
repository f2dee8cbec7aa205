#include "engine/geometry/convex_pieces.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/area.h"
#include "engine/geometry/point_in_paths.h"
#include "shapes.h"

namespace {

using eng::PathsD;
using eng::PointD;
using eng::Vector2;
using Pieces = std::vector<std::vector<Vector2>>;
using test::Rect;

// Convex, counter-clockwise, strict corners, at most maxVertices.
void ExpectWellFormed(const Pieces& pieces, int maxVertices) {
  for (const auto& piece : pieces) {
    ASSERT_GE(piece.size(), 3u);
    EXPECT_LE(piece.size(), static_cast<std::size_t>(maxVertices));
    double turning = 0.0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
      const double cross = (double{b.x} - a.x) * (double{c.y} - b.y) - (double{b.y} - a.y) * (double{c.x} - b.x);
      EXPECT_GT(cross, 0.0) << "corner " << (i + 1) % piece.size() << " of a piece with " << piece.size();
      turning += std::atan2(cross, (double{b.x} - a.x) * (double{c.x} - b.x) + (double{b.y} - a.y) * (double{c.y} - b.y));
    }
    // Left turns everywhere and one full turn in total: convex and simple.
    EXPECT_NEAR(turning, 2.0 * 3.141592653589793, 1e-6);
  }
}

double TotalArea(const Pieces& pieces) {
  double total = 0.0;
  for (const auto& piece : pieces) total += test::FloatArea(piece);
  return total;
}

// Samples a grid: no point lies strictly inside two pieces, and every point well inside the paths is covered.
void ExpectTiling(const Pieces& pieces, const PathsD& paths) {
  const double step = 0.137;  // off any grid the shapes are built on
  for (double x = -0.5; x < 12.0; x += step) {
    for (double y = -0.5; y < 12.0; y += step) {
      int inside = 0;
      for (const auto& piece : pieces) inside += test::StrictlyInside(piece, {x, y}) ? 1 : 0;
      ASSERT_LE(inside, 1) << "(" << x << ", " << y << ")";
      if (eng::PointInPaths(paths, {x, y}) && inside == 0) {
        // Only points on a shared edge may be missed by strict containment.
        bool onEdge = false;
        for (const auto& piece : pieces) {
          for (std::size_t i = 0; i < piece.size() && !onEdge; ++i) {
            const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()];
            const double cross = (double{b.x} - a.x) * (y - a.y) - (x - a.x) * (double{b.y} - a.y);
            onEdge = std::abs(cross) < 1e-6;
          }
        }
        EXPECT_TRUE(onEdge) << "(" << x << ", " << y << ") uncovered";
      }
    }
  }
}

struct ShapeCase {
  std::string name;
  PathsD paths;
  int maxVertices;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ConvexPiecesShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ConvexPiecesShapeTest, PiecesTileThePolygon) {
  const ShapeCase& c = GetParam();
  const Pieces pieces = eng::ConvexPieces(c.paths, c.maxVertices);
  ASSERT_FALSE(pieces.empty());
  ExpectWellFormed(pieces, c.maxVertices);
  EXPECT_NEAR(TotalArea(pieces), eng::Area(c.paths), 1e-4 * std::abs(eng::Area(c.paths)));
  ExpectTiling(pieces, c.paths);
}

const eng::PathD kLShape{{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}};
// A 10 x 1 strip with a vertex every unit along its long sides: the collinear ones must not survive as corners.
eng::PathD Strip() {
  eng::PathD strip;
  for (int i = 0; i <= 10; ++i) strip.push_back({double(i), 0});
  for (int i = 10; i >= 0; --i) strip.push_back({double(i), 1});
  return strip;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ConvexPiecesShapeTest,
    ::testing::Values(ShapeCase{"Ring", test::Ring(), 8}, ShapeCase{"LShape", {kLShape}, 8},
                      ShapeCase{"Circle", {test::Circle(5, 5, 5, 120)}, 8},
                      ShapeCase{"CircleIntoQuads", {test::Circle(5, 5, 5, 120)}, 4},
                      ShapeCase{"CircleIntoTriangles", {test::Circle(5, 5, 5, 120)}, 3},
                      ShapeCase{"Jagged", {test::JaggedOutline(22)}, 8}, ShapeCase{"Strip", {Strip()}, 8}),
    [](const auto& info) { return info.param.name; });

TEST(ConvexPieces, ConvexInputBecomesFewPieces) {
  EXPECT_EQ(eng::ConvexPieces(PathsD{Rect(0, 0, 3, 2)}).size(), 1u);
  // 120 corners need at least ceil(118 / 6) pieces of 8: greedy merging should come close.
  EXPECT_LE(eng::ConvexPieces(PathsD{test::Circle(5, 5, 5, 120)}).size(), 30u);
  const Pieces strip = eng::ConvexPieces(PathsD{Strip()});
  ASSERT_EQ(strip.size(), 1u);
  EXPECT_EQ(strip[0].size(), 4u);
}

struct SliverCase {
  std::string name;
  eng::PathD sliver;
};

void PrintTo(const SliverCase& c, std::ostream* os) { *os << c.name; }

class ConvexPiecesSliverTest : public ::testing::TestWithParam<SliverCase> {};

TEST_P(ConvexPiecesSliverTest, IsDroppedWhileTheRestStays) {
  const Pieces pieces = eng::ConvexPieces(PathsD{Rect(0, 0, 1, 1), GetParam().sliver});
  ExpectWellFormed(pieces, 8);
  EXPECT_NEAR(TotalArea(pieces), 1.0, 1e-6);
  for (const auto& piece : pieces) {
    for (Vector2 v : piece) EXPECT_LE(v.x, 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Slivers, ConvexPiecesSliverTest,
    ::testing::Values(SliverCase{"TinyArea", {{5, 0}, {6, 0}, {5.5, 1e-5}}},
                      // Area 0.005 is plenty, but Box2D would weld the 0.001 edge away.
                      SliverCase{"ShortEdge", {{5, 0}, {5.001, 0}, {5, 10}}},
                      SliverCase{"Collinear", {{5, 0}, {6, 0}, {7, 0}}},
                      SliverCase{"AllWithinWeldDistance", {{5, 0}, {5.002, 0}, {5.001, 0.002}}}),
    [](const auto& info) { return info.param.name; });

TEST(ConvexPieces, ShortEdgeIsWeldedAndThePieceKept) {
  // Box2D welds the 0.0014 edge, so the quad becomes the triangle it would build: no hole in the collider.
  const Pieces pieces = eng::ConvexPieces(PathsD{{{5, 0}, {7, 0}, {7, 2}, {6.999, 2.001}}});
  ExpectWellFormed(pieces, 8);
  EXPECT_NEAR(TotalArea(pieces), 2.0, 0.01);
}

TEST(ConvexPieces, CornerFlattenedByFloatRoundingIsRemoved) {
  // 1e-6 above 100 is a real corner in double but below a float step there.
  const Pieces pieces = eng::ConvexPieces(PathsD{{{0, 100}, {1, 100}, {2, 100.000001}, {2, 101}, {0, 101}}});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].size(), 4u);
  ExpectWellFormed(pieces, 8);
}

TEST(ConvexPieces, CornersStraightButForFloatNoiseAreRemoved) {
  // A slope sampled in floats: its points are on one line but for rounding, some a hair out, some a hair in.
  eng::PathD ramp{{0.0, -3.0}, {12.0, -3.0}};
  for (int i = 60; i >= 0; --i) {
    const float x = 12.0f * static_cast<float>(i) / 60.0f;
    ramp.push_back({x, 0.1f * x});
  }
  const Pieces pieces = eng::ConvexPieces(PathsD{ramp});
  ExpectWellFormed(pieces, 8);
  EXPECT_NEAR(TotalArea(pieces), 36.0 + 7.2, 1e-3);
  for (const auto& piece : pieces) {
    int onTop = 0;
    for (const Vector2& p : piece) onTop += std::abs(p.y - 0.1f * p.x) < 1e-4f ? 1 : 0;
    EXPECT_LE(onTop, 2) << "a piece meets the slope only at its ends";
  }
}

TEST(ConvexPieces, MinAreaIsChosenByTheCaller) {
  const PathsD small{Rect(0, 0, 0.1, 0.1)};
  EXPECT_EQ(eng::ConvexPieces(small).size(), 1u);
  EXPECT_TRUE(eng::ConvexPieces(small, 8, 0.02).empty());
}

TEST(ConvexPieces, HoleAndOverlapFollowTheFillRule) {
  const PathsD overlapping{Rect(0, 0, 4, 4), Rect(2, 2, 6, 6)};
  const Pieces nonZero = eng::ConvexPieces(overlapping, 8, 1e-4, eng::FillRule::NonZero);
  const Pieces evenOdd = eng::ConvexPieces(overlapping, 8, 1e-4, eng::FillRule::EvenOdd);
  ExpectWellFormed(nonZero, 8);
  ExpectWellFormed(evenOdd, 8);
  EXPECT_NEAR(TotalArea(nonZero), 28.0, 1e-4);
  EXPECT_NEAR(TotalArea(evenOdd), 24.0, 1e-4);
  for (const auto& piece : evenOdd) EXPECT_FALSE(test::StrictlyInside(piece, {3.1, 2.9}));
}

TEST(ConvexPieces, MaxVerticesBelowThreeIsClampedWithAnError) {
  test::ErrorCapture capture;
  const Pieces pieces = eng::ConvexPieces(PathsD{Rect(0, 0, 1, 1)}, 1);
  ExpectWellFormed(pieces, 3);
  EXPECT_NEAR(TotalArea(pieces), 1.0, 1e-6);
  EXPECT_EQ(capture.errors.size(), 1u);
}

}  // namespace
