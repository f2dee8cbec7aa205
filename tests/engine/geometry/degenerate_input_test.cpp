// Degenerate input through every geometry entry point: never a crash, the usable part still counts, and an error
// is logged (once per call) only for coordinates out of range.
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/geometry/geometry.h"
#include "shapes.h"

namespace {

using eng::PathsD;
using test::Rect;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct DegenerateCase {
  std::string name;
  PathsD paths;
  double booleanArea;      // area of the self-union
  double triangleArea;     // area covered by Triangulate
  double piecesArea;       // area covered by ConvexPieces, which drops slivers
  bool booleanError;       // out of Clipper's range after scaling by 100
  bool triangulateError;   // out of float range
};

void PrintTo(const DegenerateCase& c, std::ostream* os) { *os << c.name; }

class DegenerateInputTest : public ::testing::TestWithParam<DegenerateCase> {};

double TotalArea(const std::vector<eng::Triangle>& triangles) {
  double total = 0.0;
  for (const auto& t : triangles) total += test::TriangleArea(t);
  return total;
}

TEST_P(DegenerateInputTest, EveryOperationCopes) {
  const DegenerateCase& c = GetParam();
  test::ErrorCapture capture;
  const double tolerance = 1e-6 * std::max(1.0, c.triangleArea);  // float rounding of the vertices

  EXPECT_NEAR(eng::Area(eng::Union(c.paths)), c.booleanArea, 1e-9);
  EXPECT_EQ(capture.errors.size(), c.booleanError ? 1u : 0u) << "Union";
  // As clip, the same paths cut the usable part out of a square around it.
  const PathsD frame{Rect(-1, -1, 3, 3)};
  EXPECT_NEAR(eng::Area(eng::Difference(frame, c.paths)), 16.0 - c.booleanArea, 1e-9);
  EXPECT_NEAR(eng::Area(eng::Intersect(frame, c.paths)), c.booleanArea, 1e-9);
  EXPECT_NEAR(eng::Area(eng::Xor(frame, c.paths)), 16.0 - c.booleanArea, 1e-9);
  EXPECT_EQ(capture.errors.size(), c.booleanError ? 4u : 0u) << "one error per boolean call";
  capture.errors.clear();

  EXPECT_NEAR(TotalArea(eng::Triangulate(c.paths)), c.triangleArea, tolerance);
  double piecesArea = 0.0;
  for (const auto& piece : eng::ConvexPieces(c.paths)) piecesArea += test::FloatArea(piece);
  EXPECT_NEAR(piecesArea, c.piecesArea, tolerance);
  EXPECT_EQ(capture.errors.size(), c.triangulateError ? 2u : 0u) << "Triangulate and ConvexPieces";

  // The measures never log and never throw.
  capture.errors.clear();
  (void)eng::Area(c.paths);
  (void)eng::PointInPaths(c.paths, {0.5, 0.5});
  (void)eng::GetBounds(c.paths);
  EXPECT_TRUE(capture.errors.empty());
}

const eng::PathD kUnit = Rect(0, 0, 1, 1);

INSTANTIATE_TEST_SUITE_P(
    Inputs, DegenerateInputTest,
    ::testing::Values(
        DegenerateCase{"NoPaths", {}, 0, 0, 0, false, false},
        DegenerateCase{"EmptyPath", {{}}, 0, 0, 0, false, false},
        DegenerateCase{"OnePoint", {{{1, 1}}}, 0, 0, 0, false, false},
        DegenerateCase{"TwoPoints", {{{0, 0}, {1, 1}}}, 0, 0, 0, false, false},
        DegenerateCase{"Collinear", {{{0, 0}, {1, 1}, {2, 2}}}, 0, 0, 0, false, false},
        DegenerateCase{"RepeatedPoint", {{{1, 1}, {1, 1}, {1, 1}, {1, 1}}}, 0, 0, 0, false, false},
        DegenerateCase{"BelowRoundingStep", {Rect(0, 0, 0.004, 0.004)}, 0, 1.6e-5, 0, false, false},
        DegenerateCase{"NaNSkippedSilently", {kUnit, {{0, 0}, {kNaN, 0}, {1, 1}}}, 1, 1, 1, false, false},
        DegenerateCase{"InfinityIsOutOfRange", {kUnit, {{0, 0}, {kInf, 0}, {1, 1}}}, 1, 1, 1, true, true},
        DegenerateCase{"BeyondClipperRange", {kUnit, Rect(1e17, 0, 2e17, 1)}, 1, 1 + 1e17, 1 + 1e17, true, false},
        DegenerateCase{"BeyondFloatRange", {kUnit, Rect(0, 0, 1e300, 1)}, 1, 1, 1, true, true},
        // Several bad paths in one call still make a single error.
        DegenerateCase{"ManyOutOfRange", {Rect(-kInf, 0, 0, 1), Rect(0, 0, 1e300, 1), Rect(1e17, 0, 2e17, 1), kUnit},
                       1, 1 + 1e17, 1 + 1e17, true, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
