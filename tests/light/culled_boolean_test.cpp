/*
 * Compares CulledBooleanOp with the plain Clipper boolean on random and hand-made shapes: the
 * region has to agree, and the counters have to show how the answer was reached. Plain gives the
 * reference, and Culled runs the operation under test with empty caches. culledOperations counts
 * the answers found without a boolean between the two sides, while clipperCalls also counts the
 * unions of one side with itself that such an answer may need. Tests that keep a ClipShapeCache
 * over several calls pass the same paths with it and call Reset before the paths change. The last
 * tests turn to subjects and clips with hundreds of points.
 */
#include "light/culled_boolean.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/geometry/boolean_ops.h"
#include "engine/geometry/bounds.h"
#include "engine/geometry/shapes.h"
#include "light/random_shapes.h"
#include "light/region_checks.h"

namespace {

using eng::ClipType;
using eng::PathD;
using eng::PathsD;
using lighttest::ExactlySameRegion;
using lighttest::RandomSet;
using lighttest::RandomSimpleSet;
using lighttest::SameRegion;
using lighttest::ShapeWithin;
using PolygonNs::ClipCounters;
using PolygonNs::ClipShapeCache;
using PolygonNs::CulledBooleanOp;

constexpr ClipType kAllOps[] = {ClipType::Difference, ClipType::Intersection, ClipType::Union, ClipType::Xor};

// Precision 2 puts coordinates on a grid of 0.01. Under NonZero a point is solid wherever the
// windings around it do not add up to 0, so a path's direction decides whether it makes a hole.
PathsD Plain(ClipType op, const PathsD& subject, const PathsD& clip) {
  return eng::BooleanOp(op, subject, clip, eng::FillRule::NonZero, 2);
}

// New caches on every call, so no fact about one pair of shapes reaches the next. The counters are
// the caller's and add up over its calls.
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
  // Out of 200 * 4 = 800 operations. Without these two floors the comparison would also pass if
  // one of the two ways were never taken.
  EXPECT_GT(counters.culledOperations, 100u) << "both kinds of answer were exercised";
  EXPECT_GT(counters.clipperCalls, 200u);
}

// Shapes of one set may overlap here, and the points where their edges cross are rounded to the
// grid. Merging a set by itself can round them otherwise than one boolean over both sets, hence
// the looser SameRegion.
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

// Works on its own copy, so the caller's paths stay where they are.
PathsD Shifted(PathsD paths, double dx) {
  for (PathD& path : paths) {
    for (eng::PointD& p : path) p.x += dx;
  }
  return paths;
}

// Rings with islands of the other set in their holes and shapes beside them, one per cell of a 7-unit grid; in some
// scenes one cell where the two sets meet.
struct NestedScene {
  PathsD subject, clip;
  bool apart = true;
};

// Decides before drawing whether the two sets meet, and in which cell, so that `apart` is known
// from the construction and need not be computed by the kind of code under test.
NestedScene RandomNestedScene(std::mt19937& random) {
  enum class Cell { Alone, IslandInHole, IslandOnSolid, IslandInSameWayHole, IslandTouchingHole };
  constexpr Cell kMeetings[] = {Cell::IslandOnSolid, Cell::IslandInSameWayHole, Cell::IslandTouchingHole};
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  NestedScene scene;
  // About four scenes in ten get a meeting cell from 0 to 8; -1 matches no cell, so all nine stay
  // apart.
  const int meeting = unit(random) < 0.4 ? std::uniform_int_distribution<int>(0, 8)(random) : -1;
  scene.apart = meeting < 0;
  for (int c = 0; c < 9; ++c) {
    // A ring's half size stays below 3, so rings in neighbouring cells are at least 7 - 2 * 3 = 1
    // unit apart and cannot meet by accident.
    const double cx = 7.0 * (c % 3), cy = 7.0 * (c / 3);
    const bool ringInSubject = unit(random) < 0.5;
    PathsD& ringSide = ringInSubject ? scene.subject : scene.clip;
    PathsD& islandSide = ringInSubject ? scene.clip : scene.subject;
    const Cell cell = c == meeting ? kMeetings[std::uniform_int_distribution<int>(0, 2)(random)]
                                   : (unit(random) < 0.3 ? Cell::Alone : Cell::IslandInHole);
    if (cell == Cell::Alone) {
      ringSide.push_back(lighttest::RandomShape(random, cx, cy, true));
      continue;
    }
    // For a = 2 the hole's half size b runs from 1.2 to 1.6, for a near 3 from 1.2 to 2.6: the
    // wall between hole and outline never gets thinner than 0.4.
    const double a = 2.0 + unit(random), b = 1.2 + (a - 1.6) * unit(random);  // half sizes, a - b >= 0.4
    PathD outer = test::Rect(cx - a, cy - a, cx + a, cy + a), hole = test::Rect(cx - b, cy - b, cx + b, cy + b);
    // Reversed, the hole winds -1 against the outline's +1, which gives 0 and so empty. Left as it
    // is, the two add up to 2 and the middle is solid.
    if (cell != Cell::IslandInSameWayHole) hole = test::Reversed(hole);
    if (unit(random) < 0.5) {  // turned over, the ring keeps its region; the same-way hole stays solid
      outer = test::Reversed(outer);
      hole = test::Reversed(hole);
    }
    ringSide.push_back(outer);
    ringSide.push_back(hole);
    // On the solid part the island is centred in the middle of the ring's left wall: with a = 2
    // and b = 1.2 that is 1.6 left of the centre, in a wall 0.8 wide. The touching triangle shares
    // just its vertex (cx - b, cy) with the hole's edge. The default places the island in the
    // middle, which is empty or solid depending on the hole's direction.
    switch (cell) {
      case Cell::IslandOnSolid: islandSide.push_back(ShapeWithin(random, cx - (a + b) / 2, cy, 0.45 * (a - b))); break;
      case Cell::IslandTouchingHole: islandSide.push_back({{cx - b, cy}, {cx, cy - b / 2}, {cx, cy + b / 2}}); break;
      default: islandSide.push_back(ShapeWithin(random, cx, cy, 0.9 * b)); break;
    }
  }
  return scene;
}

TEST(CulledBooleanTest, MatchesClipperExactlyOnNestedScenes) {
  std::mt19937 random(41);
  ClipCounters counters;
  int apartWithOverlappingBounds = 0;
  for (int scene = 0; scene < 200; ++scene) {
    const NestedScene s = RandomNestedScene(random);
    // In these scenes comparing bounds cannot separate the sets, so a culled answer has to come
    // from looking at the shapes themselves.
    if (s.apart && eng::GetBounds(s.subject).Overlaps(eng::GetBounds(s.clip))) ++apartWithOverlappingBounds;
    for (const ClipType op : kAllOps) {
      // The counters run on through all scenes; the difference from here is this one operation's
      // share, 1 or 0.
      const std::uint64_t before = counters.culledOperations;
      EXPECT_TRUE(ExactlySameRegion(Culled(op, s.subject, s.clip, counters), Plain(op, s.subject, s.clip), scene))
          << "scene " << scene << ", op " << static_cast<int>(op);
      EXPECT_EQ(counters.culledOperations - before, s.apart ? 1u : 0u)
          << "scene " << scene << ", op " << static_cast<int>(op);
    }
  }
  EXPECT_GT(apartWithOverlappingBounds, 80) << "the exact test, not the bounds, culled most scenes";
}

// Counter-clockwise; the notch is [1, 4] x [1, 4], with the inner corner at (1, 1).
const PathD kEll{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};

TEST(CulledBooleanTest, OverlappingBoundsAreCulledOnlyWhereTheShapesShareNoPoint) {
  const PathsD ell{kEll};
  const PathsD u{{{0, 0}, {6, 0}, {6, 5}, {4, 5}, {4, 2}, {2, 2}, {2, 5}, {0, 5}}};  // notch [2, 4] x [2, 5]
  const PathsD ring = test::Ring();                                                 // hole [2, 8] squared
  const PathsD square{test::Rect(0, 0, 10, 10)};
  // The expected answer is the same for all four operations and in both orders, because it depends
  // only on whether the two regions share a point. The square [2, 3] x [2, 3], for example, lies
  // within the bounds of the L yet clear of its solid part, while the triangle with a vertex at
  // (2, 1) touches the L's edge from (4, 1) to (1, 1).
  const struct {
    std::string name;
    PathsD subject, clip;
    bool culled;
  } cases[] = {
      {"in the notch of an L", ell, {test::Rect(2, 2, 3, 3)}, true},
      {"in the notch of a U", u, {test::Rect(2.5, 2.5, 3.5, 4.5)}, true},
      {"in a hole", ring, {test::Rect(3, 3, 7, 7)}, true},
      {"in a hole that winds the same way, so is solid", {square[0], test::Rect(2, 2, 8, 8)},
       {test::Rect(3, 3, 7, 7)}, false},
      {"on a ring's solid part", ring, {test::Rect(0.5, 0.5, 1.5, 1.5)}, false},
      {"inside a square", square, {test::Rect(3, 3, 4, 4)}, false},
      {"one shared vertex", ell, {test::Rect(1, 1, 2, 2)}, false},
      {"along part of an edge", ell, {test::Rect(1, 1.5, 2, 2.5)}, false},
      {"a vertex inside an edge", ell, {{{2, 1}, {3, 3}, {2, 3}}}, false},
      {"crossing", ell, {test::Rect(0.5, 0.5, 2, 2)}, false},
      {"0.004 off an edge, so on it after rounding", ell, {test::Rect(1.004, 1.5, 2, 2.5)}, false},
      {"0.006 off an edge, a grid step away", ell, {test::Rect(1.006, 1.5, 2, 2.5)}, true},
      {"a flat path in the notch", ell, {{{2, 2}, {3, 3}, {2.5, 2.5}}}, true},
      {"a two-point path across, which Clipper skips", ell, {{{0, 0}, {4, 4}}, test::Rect(2, 2, 3, 3)}, true},
      {"beyond the range of the exact test", Shifted(ell, 2e7), Shifted({test::Rect(2, 2, 3, 3)}, 2e7), false},
  };
  for (const auto& c : cases) {
    for (const bool swapped : {false, true}) {  // both sides' paths are checked against the other's region
      const PathsD& subject = swapped ? c.clip : c.subject;
      const PathsD& clip = swapped ? c.subject : c.clip;
      for (const ClipType op : kAllOps) {
        // New for each operation, so the count below is exactly 0 or 1.
        ClipCounters counters;
        EXPECT_TRUE(ExactlySameRegion(Culled(op, subject, clip, counters), Plain(op, subject, clip)))
            << c.name << (swapped ? ", swapped" : "") << ", op " << static_cast<int>(op);
        EXPECT_EQ(counters.culledOperations, c.culled ? 1u : 0u)
            << c.name << (swapped ? ", swapped" : "") << ", op " << static_cast<int>(op);
      }
    }
  }
}

TEST(CulledBooleanTest, FarClipIsAnsweredWithoutClipper) {
  const PathsD subject{test::Rect(0, 0, 2, 2), test::Rect(1, 1, 3, 3)};  // overlapping: its own union merges them
  const PathsD far{test::Rect(20, 20, 21, 22)};
  // With the sides apart, Difference needs only the subject merged with itself, and Intersection
  // needs nothing. Union and Xor need both sides merged, which makes 2 calls even though the far
  // side is a single rectangle.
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
    // Each clip is another shape and needs a cache of its own; the subject's cache is the one
    // meant to last over the loop.
    ClipShapeCache clipFacts;
    (void)CulledBooleanOp(ClipType::Difference, subject, subjectFacts, {test::Rect(x, 0, x + 1, 1)}, clipFacts,
                          counters);
  }
  // Difference asks for no union of the clip, so the only call is the subject's, made in the first
  // round and reused in the other two.
  EXPECT_EQ(counters.clipperCalls, 1u) << "one own union for three far clips";
  EXPECT_EQ(counters.culledOperations, 3u);

  // The cache holds facts about the old paths. Without Reset the union of the square at the origin
  // could be handed out for the moved one.
  subjectFacts.Reset();
  const PathsD moved{test::Rect(5, 5, 6, 6)};
  ClipShapeCache clipFacts;
  EXPECT_TRUE(ExactlySameRegion(
      CulledBooleanOp(ClipType::Difference, moved, subjectFacts, {test::Rect(0, 0, 1, 1)}, clipFacts, counters),
      moved));
  EXPECT_EQ(counters.clipperCalls, 2u) << "after Reset the new subject's union is worked out";
}

TEST(CulledBooleanTest, SubjectOnTheGridIsKeptUntilReset) {
  const PathsD ring = test::Ring();
  ClipShapeCache subjectFacts;
  ClipCounters counters;
  const PathsD inHole{test::Rect(3, 3, 7, 7)}, onSolid{test::Rect(0.5, 0.5, 1.5, 1.5)};
  // The middle clip overlaps the ring and needs a real boolean. The hole comes up again after it
  // to show that the kept facts about the subject still hold.
  for (const PathsD* clip : {&inHole, &onSolid, &inHole}) {
    ClipShapeCache clipFacts;
    EXPECT_TRUE(ExactlySameRegion(CulledBooleanOp(ClipType::Difference, ring, subjectFacts, *clip, clipFacts, counters),
                                  Plain(ClipType::Difference, ring, *clip)));
  }
  // The two clips in the hole; the one on the solid part is not culled.
  EXPECT_EQ(counters.culledOperations, 2u);

  subjectFacts.Reset();
  // The same outline without its hole: the clip [3, 7] x [3, 7] now lies on solid ground, and
  // facts left from the ring would wrongly cull it.
  const PathsD filled{test::Rect(0, 0, 10, 10)};
  ClipShapeCache clipFacts;
  EXPECT_TRUE(ExactlySameRegion(CulledBooleanOp(ClipType::Difference, filled, subjectFacts, inHole, clipFacts, counters),
                                Plain(ClipType::Difference, filled, inHole)));
  EXPECT_EQ(counters.culledOperations, 2u) << "after Reset the hole is gone";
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
    // As high as the subject and on the same level, so the gap in x is all that can keep the two
    // apart.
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
  // Four operations with either side empty: all 2 * 4 count as culled, those with an empty result
  // too.
  EXPECT_EQ(counters.culledOperations, 8u);
}

}  // namespace

namespace {

// A strip of tile ground: columns half a unit wide stepping up and down, an outline of about 2 points per column.
PathsD TileGround(std::mt19937& random, int columns) {
  // Heights are counted in half units and walk between 2 and 8, so the ground is 1 to 4 units
  // high.
  std::bernoulli_distribution up(0.5);
  PathD top;
  int height = 4;
  for (int column = 0; column < columns; ++column) {
    top.push_back({0.5 * column, 0.5 * height});
    top.push_back({0.5 * (column + 1), 0.5 * height});
    // Turns back at both limits and otherwise goes one step up or down. Neighbouring columns never
    // have the same height, so no step disappears from the outline.
    height = height == 2 ? 3 : height == 8 ? 7 : height + (up(random) ? 1 : -1);
  }
  // Counter-clockwise: up the right side, back along the top from right to left, then down to the
  // origin.
  PathD outline = {{0.5 * columns, 0.0}, {0.5 * columns, top.back().y}};
  outline.insert(outline.end(), top.rbegin(), top.rend());
  outline.push_back({0.0, 0.0});
  return {outline};
}

// A wide wavy ring: slanted edges cross the strip lines, a hole runs through many strips.
PathsD WavyRing(std::mt19937& random) {
  // The wobble of at most 0.4 keeps the hole's edges, around 1 and -1, from crossing each other or
  // reaching the outline's, around 5 and -5.
  std::uniform_real_distribution<double> wobble(-0.4, 0.4);
  PathD outer, hole;
  for (int i = 0; i <= 300; ++i) outer.push_back({0.2 * i, 5.0 + wobble(random)});
  for (int i = 300; i >= 0; --i) outer.push_back({0.2 * i, -5.0 + wobble(random)});
  for (int i = 0; i <= 250; ++i) hole.push_back({5.0 + 0.2 * i, 1.0 + wobble(random)});
  for (int i = 250; i >= 0; --i) hole.push_back({5.0 + 0.2 * i, -1.0 + wobble(random)});
  // Both paths were built in the same direction; turning this one makes it a hole and not a second
  // solid layer.
  std::reverse(hole.begin(), hole.end());
  return {outer, hole};
}

TEST(CulledBooleanTest, LargeSubjectsCutIntoStripsGiveTheWholeBooleansRegion) {
  std::mt19937 random(31);
  const PathsD subjects[] = {TileGround(random, 400), WavyRing(random)};
  for (const PathsD& subject : subjects) {
    ClipShapeCache subjectFacts;
    ClipCounters counters;
    // Asked for ahead of the loop, so Clipper calls counted while cutting the subject fall before
    // the first `before` below.
    ASSERT_NE(subjectFacts.Strips(subject, counters), nullptr) << "large enough to be cut";
    std::uniform_real_distribution<double> along(0.0, 200.0), height(-4.0, 6.0);
    bool splitOnce = false;
    for (int scene = 0; scene < 40; ++scene) {
      PathsD clip;
      for (int k = 0; k < 1 + scene % 3; ++k) clip.push_back(lighttest::RandomShape(random, along(random), height(random)));
      // The results of these two lie within the subject, so the answers of its strips together
      // make up the whole answer.
      for (const ClipType op : {ClipType::Difference, ClipType::Intersection}) {
        ClipShapeCache clipFacts;
        const std::uint64_t before = counters.clipperCalls;
        const PathsD striped = CulledBooleanOp(op, subject, subjectFacts, clip, clipFacts, counters);
        const PathsD whole = Plain(op, subject, clip);
        EXPECT_TRUE(SameRegion(striped, whole, scene)) << "scene " << scene << ", op " << static_cast<int>(op);
        // A result cut at the strip lines comes in more paths than the whole one. Together with at
        // least one Clipper call, this shows a boolean that was worked out strip by strip.
        splitOnce = splitOnce || (counters.clipperCalls > before && striped.size() > whole.size());
      }
    }
    EXPECT_TRUE(splitOnce) << "some booleans went through the strips";
  }
}

TEST(CulledBooleanTest, SmallOrNarrowSubjectsAreNotCut) {
  std::mt19937 random(2);
  ClipCounters counters;
  ClipShapeCache small, narrow;
  // 40 columns make an outline of about 80 points, against about 800 for the ground that was cut
  // above.
  EXPECT_EQ(small.Strips(TileGround(random, 40), counters), nullptr);
  PathsD tall = TileGround(random, 400);
  for (eng::PointD& p : tall[0]) std::swap(p.x, p.y);  // 200 high, 4 wide
  // Swapping x and y mirrors the outline and so turns its direction round; reversing the points
  // makes it counter-clockwise again.
  std::reverse(tall[0].begin(), tall[0].end());
  EXPECT_EQ(narrow.Strips(tall, counters), nullptr);
}

}  // namespace

namespace {

// A fan of 200 points, as the light casts it, over a row of small shapes: the clip is cut to each subject first.
TEST(CulledBooleanTest, LargeClipsCutToTheSubjectGiveTheSameRegion) {
  std::mt19937 random(17);
  PathD fan = {{0.0, 0.0}};
  for (int i = 0; i < 200; ++i) {
    // Dividing by 199 puts the last of the 200 points right at 0.6, so the fan opens evenly to
    // both sides of the x axis.
    const double angle = -0.6 + 1.2 * i / 199.0;
    fan.push_back({30.0 * std::cos(angle), 30.0 * std::sin(angle)});
  }
  const PathsD clip = {fan};
  // The fan's straight sides rise about 0.68 per unit of x. Near x = 2 most of these heights lie
  // outside it, while beyond about x = 12 even a centre at 8 is inside, so the subjects fall
  // outside, across its sides and within.
  std::uniform_real_distribution<double> along(2.0, 28.0), across(-8.0, 8.0);
  ClipCounters counters;
  for (int scene = 0; scene < 150; ++scene) {
    const PathsD subject = {lighttest::RandomShape(random, along(random), across(random))};
    for (const ClipType op : {ClipType::Difference, ClipType::Intersection}) {
      EXPECT_TRUE(SameRegion(Culled(op, subject, clip, counters), Plain(op, subject, clip), scene))
          << "scene " << scene << ", op " << static_cast<int>(op);
    }
  }
  // Out of 150 * 2 = 300 operations; a scene whose subject misses the fan does not test the
  // cutting.
  EXPECT_GT(counters.clipperCalls, 100u) << "most subjects meet the fan";
}

}  // namespace
