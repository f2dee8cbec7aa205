/*
 * Checks polygon boolean operations by the region they produce rather than by their exact vertex
 * lists. Results are measured with eng::Area, probed with eng::PointInPaths or boxed with
 * eng::GetBounds, so the order of paths and their starting points do not matter. Three
 * parameterized suites cover the operations, the fill rules on a self-crossing outline, and the
 * rounding of coordinates to a decimal step. The single tests add contour orientation, large
 * coordinates and precision values out of range.
 */
#include "engine/geometry/boolean_ops.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/area.h"
#include "engine/geometry/bounds.h"
#include "engine/geometry/point_in_paths.h"
#include "shapes.h"
#include "support/case_name.h"

namespace {

using eng::ClipType;
using eng::FillRule;
using eng::PathsD;
using eng::PointD;
using test::Rect;

// The area is signed and summed over the result's paths, so holes must come out clockwise to be
// subtracted. Area alone could match for a misplaced region, which is why sample points are tested
// as well.
struct BooleanCase {
  std::string name;
  ClipType op;
  PathsD subject;
  PathsD clip;
  double area;
  std::vector<PointD> inside;
  std::vector<PointD> outside;
};

// GoogleTest finds this overload through the type's namespace and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const BooleanCase& c, std::ostream* os) { *os << c.name; }

class BooleanOpTest : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(BooleanOpTest, ResultCoversExactlyTheExpectedRegion) {
  const BooleanCase& c = GetParam();
  const PathsD result = eng::BooleanOp(c.op, c.subject, c.clip);
  EXPECT_NEAR(eng::Area(result), c.area, 1e-9);
  for (PointD p : c.inside) EXPECT_TRUE(eng::PointInPaths(result, p)) << "(" << p.x << ", " << p.y << ")";
  for (PointD p : c.outside) EXPECT_FALSE(eng::PointInPaths(result, p)) << "(" << p.x << ", " << p.y << ")";
}

// kA and kB each cover 16 and share the square from (2, 2) to (4, 4), which covers 4. That gives
// 16 + 16 - 4 = 28 for the union, 28 - 4 = 24 for the xor and 4 for the intersection.
const PathsD kBig{Rect(0, 0, 10, 10)};
const PathsD kA{Rect(0, 0, 4, 4)};
const PathsD kB{Rect(2, 2, 6, 6)};

INSTANTIATE_TEST_SUITE_P(
    Operations, BooleanOpTest,
    ::testing::Values(
        BooleanCase{"SquareMinusInnerSquareIsRing", ClipType::Difference, kBig, {Rect(2, 2, 8, 8)}, 64.0,
                    {{1, 1}, {9, 5}, {5, 9}}, {{5, 5}, {3, 3}, {11, 5}}},
        BooleanCase{"UnionOfOverlappingSquares", ClipType::Union, kA, kB, 28.0, {{1, 1}, {3, 3}, {5, 5}},
                    {{1, 5}, {5, 1}, {7, 7}}},
        BooleanCase{"XorLeavesTheOverlapOut", ClipType::Xor, kA, kB, 24.0, {{1, 1}, {5, 5}}, {{3, 3}, {1, 5}}},
        BooleanCase{"IntersectionOfOverlapping", ClipType::Intersection, kA, kB, 4.0, {{3, 3}}, {{1, 1}, {5, 5}}},
        BooleanCase{"IntersectionOfDisjointIsEmpty", ClipType::Intersection, kA, {Rect(5, 5, 6, 6)}, 0.0, {},
                    {{1, 1}, {5.5, 5.5}}},
        BooleanCase{"DifferenceByCoveringClipIsEmpty", ClipType::Difference, kA, kBig, 0.0, {}, {{1, 1}}},
        BooleanCase{"DifferenceWithEmptyClipKeepsSubject", ClipType::Difference, kA, {}, 16.0, {{1, 1}}, {{5, 5}}},
        BooleanCase{"UnionWithEmptySubject", ClipType::Union, {}, kB, 16.0, {{4, 4}}, {{1, 1}}}),
    [](const auto& info) { return info.param.name; });

TEST(BooleanOp, OuterContoursAreCounterClockwiseAndHolesClockwise) {
  const PathsD ring = eng::Difference(kBig, {Rect(2, 2, 8, 8)});
  // An assertion that stops the test: with another number of contours the counts below would have
  // no clear meaning.
  ASSERT_EQ(ring.size(), 2u);
  int outer = 0, holes = 0;
  // The conditional yields a reference to one of the two counters, and the increment applies to
  // that one. A positive area means counter-clockwise.
  for (const auto& path : ring) (eng::Area(path) > 0 ? outer : holes)++;
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(holes, 1);
}

// The overlapping squares are both subjects and there is no clip, so the union has to resolve
// overlaps within one operand.
TEST(BooleanOp, SelfUnionMergesOverlapsIntoOneOutline) {
  const PathsD merged = eng::Union(PathsD{Rect(0, 0, 4, 4), Rect(2, 2, 6, 6)});
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_NEAR(eng::Area(merged), 28.0, 1e-9);
}

// Each lobe has an area of 1, and they wind in opposite directions. As raw input their signed
// areas cancel to 0, so an expected 2.0 also requires both lobes to come out with the same
// orientation.
struct RuleCase {
  FillRule rule;
  double bowTieArea;
  bool leftLobe;   // winds +1
  bool rightLobe;  // winds -1
};

const char* RuleName(FillRule rule) {
  switch (rule) {
    case FillRule::EvenOdd: return "EvenOdd";
    case FillRule::NonZero: return "NonZero";
    case FillRule::Positive: return "Positive";
    case FillRule::Negative: return "Negative";
  }
  // Reached just for a value outside the enumerators. Leaving out a default label lets compilers
  // warn when a new rule is not handled above.
  return "?";
}

void PrintTo(const RuleCase& c, std::ostream* os) { *os << RuleName(c.rule); }

class BooleanFillRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(BooleanFillRuleTest, SelfIntersectingBowTie) {
  const RuleCase& c = GetParam();
  const PathsD result = eng::Union(PathsD{test::BowTie()}, c.rule);
  EXPECT_NEAR(eng::Area(result), c.bowTieArea, 1e-9);
  // The two probes lie left and right of the crossing, one in each lobe, so they tell Positive
  // from Negative where the area of 1.0 is the same for both.
  EXPECT_EQ(eng::PointInPaths(result, {0.5, 1.0}), c.leftLobe);
  EXPECT_EQ(eng::PointInPaths(result, {1.5, 1.0}), c.rightLobe);
}

INSTANTIATE_TEST_SUITE_P(Rules, BooleanFillRuleTest,
                         ::testing::Values(RuleCase{FillRule::NonZero, 2.0, true, true},
                                           RuleCase{FillRule::EvenOdd, 2.0, true, true},
                                           RuleCase{FillRule::Positive, 1.0, true, false},
                                           RuleCase{FillRule::Negative, 1.0, false, true}),
                         [](const auto& info) { return std::string(RuleName(info.param.rule)); });

TEST(BooleanOp, FillRuleAppliesToTheClipToo) {
  // The clip's two squares overlap on [3, 5]^2, where they wind twice.
  const PathsD clip{Rect(1, 1, 5, 5), Rect(3, 3, 7, 7)};
  // The clip covers 16 + 16 - 4 = 28 under NonZero. Under EvenOdd the doubly wound overlap does
  // not belong to the clip, so it covers 24 and the overlap survives in the difference.
  const PathsD nonZero = eng::Difference(kBig, clip, FillRule::NonZero);
  const PathsD evenOdd = eng::Difference(kBig, clip, FillRule::EvenOdd);
  EXPECT_NEAR(eng::Area(nonZero), 100.0 - 28.0, 1e-9);
  EXPECT_NEAR(eng::Area(evenOdd), 100.0 - 24.0, 1e-9);
  EXPECT_FALSE(eng::PointInPaths(nonZero, {4, 4}));
  EXPECT_TRUE(eng::PointInPaths(evenOdd, {4, 4}, FillRule::EvenOdd));
}

struct RoundingCase {
  int precision;
  double input;
  double expected;
};

void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.input << " at precision " << c.precision; }

class BooleanRoundingTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(BooleanRoundingTest, CornerMovesToTheNearestStep) {
  const RoundingCase& c = GetParam();
  // The input sits at the lower-left corner of a unit square; both of its coordinates round alike.
  const PathsD result = eng::Union(PathsD{Rect(c.input, c.input, 5, 5)}, FillRule::NonZero, c.precision);
  const eng::PathBounds bounds = eng::GetBounds(result);
  // Exact comparison is intended, as the result must be the very double that the decimal literal
  // denotes. A negative zero would still pass, because it compares equal to 0.0.
  EXPECT_EQ(bounds.minX, c.expected);
  EXPECT_EQ(bounds.minY, c.expected);
  EXPECT_EQ(bounds.maxX, 5.0);
}

// The half cases use 0.125 because binary floating point holds it exactly: it is a true 12.5 steps
// and not a value slightly to one side.
INSTANTIATE_TEST_SUITE_P(Steps, BooleanRoundingTest,
                         ::testing::Values(RoundingCase{2, 0.004, 0.0}, RoundingCase{2, 0.006, 0.01},
                                           RoundingCase{2, -0.004, 0.0}, RoundingCase{2, -0.006, -0.01},
                                           // Halves round away from zero.
                                           RoundingCase{2, 0.125, 0.13}, RoundingCase{2, -0.125, -0.13},
                                           RoundingCase{3, 0.0004, 0.0}, RoundingCase{3, 0.0006, 0.001},
                                           RoundingCase{0, 0.4, 0.0}, RoundingCase{0, -0.6, -1.0}),
                         testsupport::CaseName());

TEST(BooleanOp, EveryOutputCoordinateIsOnTheTwoDecimalGrid) {
  const PathsD result = eng::Difference(PathsD{test::Circle(0.123, -4.567, 3.3333, 97)},
                                        PathsD{test::Circle(1.01, -4.0, 1.7777, 61)});
  // Without this an empty result would pass, since the loops below would check nothing.
  ASSERT_FALSE(result.empty());
  for (const auto& path : result) {
    for (PointD p : path) {
      // Rounding to hundredths again must give back the identical double, so a coordinate that is
      // off by even the last bit fails.
      EXPECT_EQ(std::round(p.x * 100.0) / 100.0, p.x);
      EXPECT_EQ(std::round(p.y * 100.0) / 100.0, p.y);
    }
  }
}

TEST(BooleanOp, FarFromTheOriginStillExact) {
  // 1e10 scaled by 100 is beyond Clipper's fast 32-bit-product range: its wide arithmetic must take over.
  const PathsD result = eng::Difference(PathsD{Rect(1e10, 1e10, 1e10 + 4, 1e10 + 4)},
                                        PathsD{Rect(1e10 + 1, 1e10 + 1, 1e10 + 2, 1e10 + 2)});
  EXPECT_NEAR(eng::Area(result), 15.0, 1e-6);
  EXPECT_FALSE(eng::PointInPaths(result, {1e10 + 1.5, 1e10 + 1.5}));
}

TEST(BooleanOp, PrecisionOutsideTheSupportedRangeIsClampedWithAnError) {
  // Has to exist before the calls below so that it can collect the error each of them reports.
  test::ErrorCapture capture;
  // The low value behaves like precision 0, taking 0.4 to 0.0, and the high one below like 8,
  // taking 0.123456789 to 0.12345679.
  const PathsD coarse = eng::Union(PathsD{Rect(0.4, 0.4, 5, 5)}, FillRule::NonZero, -3);
  EXPECT_EQ(eng::GetBounds(coarse).minX, 0.0);
  const PathsD fine = eng::Union(PathsD{Rect(0.123456789, 0, 5, 5)}, FillRule::NonZero, 12);
  EXPECT_EQ(eng::GetBounds(fine).minX, 0.12345679);
  EXPECT_EQ(capture.errors.size(), 2u);
}

}  // namespace
