#include "light/culled_boolean.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/geometry/boolean_ops.h"
#include "engine/geometry/shapes.h"
#include "light/random_shapes.h"
#include "light/region_checks.h"

namespace {

using eng::ClipType;
using eng::PathsD;
using lighttest::ExactlySameRegion;
using lighttest::RandomSet;
using lighttest::RandomSimpleSet;
using lighttest::SameRegion;
using PolygonNs::ClipCounters;
using PolygonNs::ClipShapeCache;
using PolygonNs::CulledBooleanOp;

constexpr ClipType kAllOps[] = {ClipType::Difference, ClipType::Intersection, ClipType::Union, ClipType::Xor};

PathsD Plain(ClipType op, const PathsD& subject, const PathsD& clip) {
  return eng::BooleanOp(op, subject, clip, eng::FillRule::NonZero, 2);
}

PathsD Culled(ClipType op, const PathsD& subject, const PathsD& clip, ClipCounters& counters) {
  ClipShapeCache subjectFacts, clipFacts;
  return CulledBooleanOp(op, subject, subjectFacts, clip, clipFacts, counters);
}

TEST(CulledBooleanTest, MatchesClipperExactlyOnScenesWithoutCrossings) {
  std::mt19937 random(8);
  ClipCounters counters;
  for (int scene = 0; scene < 200; ++scene) {
    // Shapes that touch nothing of their own set: only the clip can cross the subject, and then Clipper is called.
    const PathsD subject = RandomSimpleSet(random, 3, 7);
    const PathsD clip = RandomSimpleSet(random, 4, 21);
    for (const ClipType op : kAllOps) {
      EXPECT_TRUE(ExactlySameRegion(Culled(op, subject, clip, counters), Plain(op, subject, clip), scene))
          << "scene " << scene << ", op " << static_cast<int>(op);
    }
  }
  EXPECT_GT(counters.culledOperations, 100u) << "both kinds of answer were exercised";
  EXPECT_GT(counters.clipperCalls, 200u);
}

TEST(CulledBooleanTest, MatchesClipperUpToItsRoundingOnScenesThatCrossThemselves) {
  std::mt19937 random(20240611);
  ClipCounters counters;
  for (int scene = 0; scene < 300; ++scene) {
    const PathsD subject = RandomSet(random, 1, 4, 6.0);
    const PathsD clip = RandomSet(random, 0, 8, 20.0);
    for (const ClipType op : kAllOps) {
      EXPECT_TRUE(SameRegion(Culled(op, subject, clip, counters), Plain(op, subject, clip), scene))
          << "scene " << scene << ", op " << static_cast<int>(op);
    }
  }
  EXPECT_GT(counters.culledOperations, 100u);
  EXPECT_GT(counters.clipperCalls, 200u);
}

TEST(CulledBooleanTest, FarClipIsAnsweredWithoutClipper) {
  const PathsD subject{test::Rect(0, 0, 2, 2), test::Rect(1, 1, 3, 3)};  // overlapping: its own union merges them
  const PathsD far{test::Rect(20, 20, 21, 22)};
  const struct {
    ClipType op;
    PathsD expected;
    std::uint64_t ownUnions;  // the only Clipper calls
  } cases[] = {
      {ClipType::Difference, eng::Union(subject), 1},
      {ClipType::Intersection, {}, 0},
      {ClipType::Union, Plain(ClipType::Union, subject, far), 2},
      {ClipType::Xor, Plain(ClipType::Xor, subject, far), 2},
  };
  for (const auto& c : cases) {
    ClipCounters counters;
    EXPECT_TRUE(ExactlySameRegion(Culled(c.op, subject, far, counters), c.expected)) << static_cast<int>(c.op);
    EXPECT_EQ(counters.culledOperations, 1u) << static_cast<int>(c.op);
    EXPECT_EQ(counters.clipperCalls, c.ownUnions) << static_cast<int>(c.op);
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
  EXPECT_TRUE(ExactlySameRegion(
      CulledBooleanOp(ClipType::Difference, moved, subjectFacts, {test::Rect(0, 0, 1, 1)}, clipFacts, counters),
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
    const PathsD clip{test::Rect(c.clipStart, 0, c.clipStart + 1, 1)};
    EXPECT_TRUE(ExactlySameRegion(Culled(ClipType::Union, subject, clip, counters),
                                  Plain(ClipType::Union, subject, clip)))
        << c.clipStart;
    EXPECT_EQ(counters.culledOperations, c.culled ? 1u : 0u) << c.clipStart;
  }
}

TEST(CulledBooleanTest, EmptySidesNeedNoClipper) {
  const PathsD shape{test::Rect(0, 0, 1, 1)};
  ClipCounters counters;
  for (const ClipType op : kAllOps) {
    EXPECT_TRUE(ExactlySameRegion(Culled(op, {}, shape, counters), Plain(op, {}, shape)));
    EXPECT_TRUE(ExactlySameRegion(Culled(op, shape, {}, counters), Plain(op, shape, {})));
  }
  EXPECT_EQ(counters.culledOperations, 8u);
}

}  // namespace
