#include "light/culled_boolean.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "engine/geometry/boolean_ops.h"
#include "engine/geometry/shapes.h"
#include "light/region_checks.h"

namespace {

using eng::ClipType;
using eng::PathD;
using eng::PathsD;
using lighttest::SameRegion;
using PolygonNs::ClipCounters;
using PolygonNs::ClipShapeCache;
using PolygonNs::CulledBooleanOp;

constexpr ClipType kAllOps[] = {ClipType::Difference, ClipType::Intersection, ClipType::Union, ClipType::Xor};

PathsD Plain(ClipType op, const PathsD& subject, const PathsD& clip) {
  return eng::BooleanOp(op, subject, clip, eng::FillRule::NonZero, 2);
}

// Ragged stars, some clockwise, some with their points shuffled so that they cross themselves.
PathD RandomShape(std::mt19937& random, double cx, double cy) {
  std::uniform_real_distribution<double> radius(0.3, 3.0), wobble(0.5, 1.0), chance(0.0, 1.0);
  std::uniform_int_distribution<int> points(3, 30);
  const int n = points(random);
  const double r = radius(random);
  PathD path;
  for (int i = 0; i < n; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / n, reach = r * wobble(random);
    path.push_back({cx + reach * std::cos(angle), cy + reach * std::sin(angle)});
  }
  const double roll = chance(random);
  if (roll < 0.25) return test::Reversed(path);
  if (roll < 0.35) std::shuffle(path.begin(), path.end(), random);
  return path;
}

PathsD RandomSet(std::mt19937& random, int minCount, int maxCount, double spread) {
  std::uniform_int_distribution<int> count(minCount, maxCount);
  std::uniform_real_distribution<double> at(-spread, spread);
  PathsD set;
  for (int i = count(random); i > 0; --i) set.push_back(RandomShape(random, at(random), at(random)));
  return set;
}

TEST(CulledBooleanTest, MatchesClipperOnRandomScenes) {
  std::mt19937 random(20240611);
  ClipCounters counters;
  for (int scene = 0; scene < 150; ++scene) {
    const PathsD subject = RandomSet(random, 1, 3, 6.0);
    const PathsD clip = RandomSet(random, 0, 8, 14.0);
    for (const ClipType op : kAllOps) {
      ClipShapeCache subjectFacts, clipFacts;
      EXPECT_TRUE(SameRegion(CulledBooleanOp(op, subject, subjectFacts, clip, clipFacts, counters),
                             Plain(op, subject, clip), scene))
          << "scene " << scene << ", op " << static_cast<int>(op);
    }
  }
  // Both kinds of answer were exercised.
  EXPECT_GT(counters.culledOperations, 50u);
  EXPECT_GT(counters.clipperCalls, 200u);
}

TEST(CulledBooleanTest, FarClipIsAnsweredWithoutClipper) {
  const PathsD subject{test::Rect(0, 0, 2, 2), test::Rect(1, 1, 3, 3)};  // overlapping: its own union merges them
  const PathsD far{test::Circle(20, 20, 1, 12)};
  const struct {
    ClipType op;
    PathsD expected;
  } cases[] = {
      {ClipType::Difference, eng::Union(subject)},
      {ClipType::Intersection, {}},
      {ClipType::Union, Plain(ClipType::Union, subject, far)},
      {ClipType::Xor, Plain(ClipType::Xor, subject, far)},
  };
  for (const auto& c : cases) {
    ClipCounters counters;
    ClipShapeCache subjectFacts, clipFacts;
    const PathsD result = CulledBooleanOp(c.op, subject, subjectFacts, far, clipFacts, counters);
    EXPECT_TRUE(SameRegion(result, c.expected)) << static_cast<int>(c.op);
    EXPECT_EQ(counters.culledOperations, 1u) << static_cast<int>(c.op);
    // Only the own unions the answer is made of went through Clipper.
    const std::uint64_t ownUnions = c.op == ClipType::Intersection ? 0 : c.op == ClipType::Difference ? 1 : 2;
    EXPECT_EQ(counters.clipperCalls, ownUnions) << static_cast<int>(c.op);
  }
}

TEST(CulledBooleanTest, OwnUnionIsCachedUntilReset) {
  const PathsD subject{test::Rect(0, 0, 2, 2)};
  ClipShapeCache subjectFacts;
  ClipCounters counters;
  for (double x : {10.0, 20.0, 30.0}) {
    ClipShapeCache clipFacts;
    (void)CulledBooleanOp(ClipType::Difference, subject, subjectFacts, {test::Rect(x, 0, x + 1, 1)}, clipFacts,
                          counters);
  }
  EXPECT_EQ(counters.clipperCalls, 1u) << "one own union for three far clips";
  EXPECT_EQ(counters.culledOperations, 3u);

  subjectFacts.Reset();
  const PathsD moved{test::Rect(5, 5, 6, 6)};
  ClipShapeCache clipFacts;
  EXPECT_TRUE(SameRegion(CulledBooleanOp(ClipType::Difference, moved, subjectFacts, {test::Rect(0, 0, 1, 1)},
                                         clipFacts, counters),
                         moved));
  EXPECT_EQ(counters.clipperCalls, 2u) << "after Reset the new subject's union is worked out";
}

TEST(CulledBooleanTest, BoundsAreComparedAfterRoundingToTwoDecimals) {
  // The subject ends at x = 1; the clip starts just beyond it.
  const PathsD subject{test::Rect(0, 0, 1, 1)};
  const struct {
    double clipStart;
    bool culled;
  } cases[] = {
      {1.004, false},  // rounds onto x = 1.00: in Clipper's eyes the two touch
      {1.005, false},  // the double just below 1.005 rounds down too
      {1.006, true},   // one grid step away
      {1.5, true},
  };
  for (const auto& c : cases) {
    ClipCounters counters;
    ClipShapeCache subjectFacts, clipFacts;
    const PathsD clip{test::Rect(c.clipStart, 0, c.clipStart + 1, 1)};
    const PathsD result = CulledBooleanOp(ClipType::Union, subject, subjectFacts, clip, clipFacts, counters);
    EXPECT_EQ(counters.culledOperations, c.culled ? 1u : 0u) << c.clipStart;
    EXPECT_TRUE(SameRegion(result, Plain(ClipType::Union, subject, clip))) << c.clipStart;
  }
}

TEST(CulledBooleanTest, OnlyClipPathsNearTheSubjectAreSent) {
  const PathsD subject{test::Rect(0, 0, 4, 4)};
  const PathsD clip{test::Rect(1, 1, 2, 2), test::Rect(50, 50, 51, 51), test::Reversed(test::Rect(60, 60, 70, 70))};
  for (const ClipType op : {ClipType::Difference, ClipType::Intersection}) {
    ClipCounters counters;
    ClipShapeCache subjectFacts, clipFacts;
    EXPECT_TRUE(SameRegion(CulledBooleanOp(op, subject, subjectFacts, clip, clipFacts, counters),
                           Plain(op, subject, clip)));
    EXPECT_EQ(counters.clipperCalls, 1u);
    EXPECT_EQ(counters.culledOperations, 0u);
  }
}

TEST(CulledBooleanTest, EmptySidesNeedNoClipper) {
  const PathsD shape{test::Rect(0, 0, 1, 1)};
  ClipCounters counters;
  for (const ClipType op : kAllOps) {
    ClipShapeCache a, b, c, d;
    EXPECT_TRUE(SameRegion(CulledBooleanOp(op, {}, a, shape, b, counters), Plain(op, {}, shape)));
    EXPECT_TRUE(SameRegion(CulledBooleanOp(op, shape, c, {}, d, counters), Plain(op, shape, {})));
  }
  EXPECT_EQ(counters.culledOperations, 8u);
}

}  // namespace
