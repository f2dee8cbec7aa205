/*
 * Checks the cutting of closed paths into grid cells and the box that bounds a change between two
 * path sets, using winding numbers as the reference. Random star-shaped paths are generated from
 * fixed seeds, the code under test runs on them, and sampled points are then classified by a
 * brute-force winding count. For cutting, a point must be inside the cut shape exactly when it is
 * inside the original. For changes, points outside the reported box must keep their winding
 * number.
 */
#include "engine/core/math/path_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

namespace {

using eng::Vector2;
using eng::path_cells::Box;
using eng::path_cells::CellRange;
using eng::path_cells::ChangedBox;
using eng::path_cells::ForEachCell;
using eng::path_cells::Grid;
using eng::path_cells::Paths;

// Casts a ray from p towards +x and adds 1 for each edge crossing it upwards, -1 for each crossing
// downwards, so a counter-clockwise path counts +1 around its inside. In the square (0,0) to
// (10,10), p = (5,5) meets only the right side, which runs up, and gets 1.
int Winding(const Paths& paths, Vector2 p) {
  int winding = 0;
  for (const auto& path : paths) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      const Vector2 a = path[i];
      // The modulo joins the last point back to the first; paths do not repeat their starting
      // point.
      const Vector2 b = path[(i + 1) % path.size()];
      const double cross = (double{b.x} - a.x) * (double{p.y} - a.y) - (double{p.x} - a.x) * (double{b.y} - a.y);
      // An edge includes its lower end and excludes its upper one, so a vertex level with p is not
      // counted twice and horizontal edges count nothing. The sign of cross tells whether the edge
      // lies to the right of p.
      if (a.y <= p.y && b.y > p.y && cross > 0) ++winding;
      if (a.y > p.y && b.y <= p.y && cross < 0) --winding;
    }
  }
  return winding;
}

// Places the points at evenly spaced angles, each at 0.3 to 1 times the radius. With 3 or more
// points the path goes once around its center without crossing itself, so it winds +1 inside, or
// -1 if clockwise.
std::vector<Vector2> Star(std::mt19937& random, Vector2 center, float radius, int points, bool clockwise) {
  std::uniform_real_distribution<float> wobble(0.3f, 1.0f);
  std::vector<Vector2> star;
  for (int i = 0; i < points; ++i) {
    // Evaluated left to right in float, so i / points is never an integer division.
    const float angle = (clockwise ? -2.0f : 2.0f) * std::numbers::pi_v<float> * i / points;
    const float r = radius * wobble(random);
    star.emplace_back(center.x + r * std::cos(angle), center.y + r * std::sin(angle));
  }
  return star;
}

// Overlapping stars of both orientations, so winding numbers of 2 and -1 occur as well as holes.
Paths RandomSet(std::mt19937& random) {
  std::uniform_real_distribution<float> at(-6.0f, 6.0f), radius(1.0f, 5.0f);
  std::uniform_int_distribution<int> points(3, 40);
  Paths paths;
  for (int i = 0; i < 4; ++i) {
    // Only the fourth star is clockwise. Where it overlaps one other star the windings cancel to
    // 0, which makes a hole.
    paths.push_back(Star(random, {at(random), at(random)}, radius(random), points(random), i == 3));
  }
  return paths;
}

// Whether any cut path of the cell holding `p` gives it a non-zero winding number.
bool InCutShape(const std::map<std::pair<int, int>, Paths>& cells, const Grid& grid, float size, Vector2 p) {
  // A box of zero size gives the cells touching p, which can be several when p lies on a grid
  // line; the strict test below picks the one that really holds it.
  const CellRange at = grid.CellsOver(Box{p.x, p.y, p.x, p.y});
  for (int x = at.minX; x <= at.maxX; ++x) {
    for (int y = at.minY; y <= at.maxY; ++y) {
      // A point inside a cell, away from its sides, is found in that cell only.
      const bool holds = p.x > grid.Line(0, x) && p.x < grid.Line(0, x) + size && p.y > grid.Line(1, y) &&
                         p.y < grid.Line(1, y) + size;
      if (!holds) continue;
      const auto found = cells.find({x, y});
      // A cell that was never reported has no shape in it, so a missing entry means outside.
      return found != cells.end() && Winding(found->second, p) != 0;
    }
  }
  return false;
}

TEST(PathCellsTest, CutPathsKeepEveryInsidePointInsideItsCell) {
  std::mt19937 random(5);
  // Centers reach 6 and radii 5, so the shapes stay within 11 of the origin and samples up to 12
  // also cover the outside.
  std::uniform_real_distribution<float> sample(-12.0f, 12.0f);
  constexpr float kSize = 1.5f;
  for (int scene = 0; scene < 40; ++scene) {
    const Paths paths = RandomSet(random);
    const Box bounds = *eng::path_cells::BoundsOf(paths);
    const Grid grid(Vector2(bounds.minX, bounds.minY), kSize);
    std::map<std::pair<int, int>, Paths> cells;
    ForEachCell(paths, grid, grid.CellsOver(bounds), [&](int x, int y, const Paths& cut) {
      EXPECT_TRUE(cells.emplace(std::make_pair(x, y), cut).second) << "each cell comes once";
    });
    for (int i = 0; i < 400; ++i) {
      const Vector2 p(sample(random), sample(random));
      // Only zero against non-zero is compared, so the cut paths may wind a different number of
      // times than the originals.
      EXPECT_EQ(InCutShape(cells, grid, kSize, p), Winding(paths, p) != 0)
          << "scene " << scene << " at " << p.x << ", " << p.y;
    }
  }
}

// The range covers 2 by 2 cells that lie wholly inside the square, so each cut is the full cell:
// cell (1, 2) spans x 2 to 4 and y 4 to 6.
TEST(PathCellsTest, ARangeYieldsOnlyItsOwnCells) {
  const Paths square = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
  const Grid grid(Vector2(0, 0), 2.0f);
  const CellRange range{1, 2, 2, 3};
  int cells = 0;
  ForEachCell(square, grid, range, [&](int x, int y, const Paths& cut) {
    ++cells;
    EXPECT_TRUE(range.Contains(x, y));
    const Box box = *eng::path_cells::BoundsOf(cut);
    EXPECT_FLOAT_EQ(box.minX, 2.0f * x);
    EXPECT_FLOAT_EQ(box.maxY, 2.0f * y + 2.0f);
  });
  EXPECT_EQ(cells, 4);
}

TEST(PathCellsTest, CellsOverABoxIncludeNeighboursItTouches) {
  const Grid grid(Vector2(0.004f, -1.0f), 2.0f);  // origin rounded down to 0.00
  struct Case {
    Box box;
    CellRange cells;
  };
  // With the origin at (0, -1) and size 2, lines run at x = 0, 2, 4 and y = -1, 1. In the last
  // case y = -1 touches a line, which brings in row -1.
  const Case cases[] = {
      {{0.5f, -0.5f, 1.5f, 0.5f}, {0, 0, 0, 0}},
      {{2.0f, 1.0f, 2.0f, 1.0f}, {0, 0, 1, 1}},  // on a line: both sides of it
      {{-3.0f, -1.0f, 4.5f, 0.0f}, {-2, -1, 2, 0}},
  };
  for (const Case& c : cases) {
    const CellRange got = grid.CellsOver(c.box);
    EXPECT_EQ(got.minX, c.cells.minX);
    EXPECT_EQ(got.minY, c.cells.minY);
    EXPECT_EQ(got.maxX, c.cells.maxX);
    EXPECT_EQ(got.maxY, c.cells.maxY);
  }
}

TEST(PathCellsTest, ChangedBoxIgnoresWhereAPathStartsAndTheOrderOfPaths) {
  std::mt19937 random(9);
  const Paths before = RandomSet(random);
  Paths after = before;
  // Every generated path has at least 3 points, so rotating by 2 stays in range.
  std::rotate(after[1].begin(), after[1].begin() + 2, after[1].end());
  std::swap(after[0], after[2]);
  EXPECT_FALSE(ChangedBox(before, after).has_value());
  EXPECT_FALSE(ChangedBox(before, before).has_value());
}

TEST(PathCellsTest, WindingOutsideTheChangedBoxStaysAsItWas) {
  std::mt19937 random(13);
  std::uniform_real_distribution<float> sample(-12.0f, 12.0f), nudge(-0.8f, 0.8f);
  for (int scene = 0; scene < 60; ++scene) {
    const Paths before = RandomSet(random);
    Paths after = before;
    // Move a run of vertices of one path, or drop the path: both change the shape in one place.
    auto& path = after[scene % after.size()];
    if (scene % 5 == 0) {
      // Erasing invalidates `path`, so this branch must not use it afterwards.
      after.erase(after.begin() + static_cast<std::ptrdiff_t>(scene % after.size()));
    } else {
      for (std::size_t i = 0; i < std::min<std::size_t>(path.size(), 3); ++i) path[i] += Vector2(nudge(random), nudge(random));
    }
    const std::optional<Box> changed = ChangedBox(before, after);
    ASSERT_TRUE(changed.has_value()) << "scene " << scene;
    int outside = 0;
    for (int i = 0; i < 400; ++i) {
      const Vector2 p(sample(random), sample(random));
      if (p.x >= changed->minX && p.x <= changed->maxX && p.y >= changed->minY && p.y <= changed->maxY) continue;
      ++outside;
      EXPECT_EQ(Winding(after, p), Winding(before, p)) << "scene " << scene;
    }
    // Without this, a box covering everything would skip all samples and the test would pass
    // having checked nothing.
    EXPECT_GT(outside, 0);
  }
}

// One path of the set rewritten in one stretch (where a cut runs into an outline): at its start, at its end or in its
// middle, with points moved, added or dropped, and sometimes written from another start as well. Outside the box
// every point winds as it did.
TEST(PathCellsTest, APathRewrittenInOneStretchChangesOnlyInsideItsBox) {
  std::mt19937 random(17);
  std::uniform_real_distribution<float> sample(-12.0f, 12.0f), nudge(-0.8f, 0.8f);
  std::uniform_int_distribution<int> added(0, 3);
  for (int scene = 0; scene < 120; ++scene) {
    const Paths before = RandomSet(random);
    Paths after = before;
    std::vector<Vector2>& path = after[scene % after.size()];
    const std::size_t n = path.size();
    // scene % 4 picks the path, so the position changes only every fourth scene and each path
    // meets each position. Scene 21 takes path 1 and, as 21 / 4 % 4 is 1, its last two points.
    const std::size_t first = (scene / 4) % 4 == 0 ? 0 : (scene / 4) % 4 == 1 ? n - 2 : n / 3;
    const std::size_t count = std::min<std::size_t>(2, n - first);
    std::vector<Vector2> stretch;
    // Runs one time more than the number drawn, giving 1 to 4 new points for the 2 removed. They
    // are built from path[first] before it is erased.
    for (int k = added(random); k >= 0; --k) stretch.push_back(path[first] + Vector2(nudge(random), nudge(random)));
    const auto at = path.begin() + static_cast<std::ptrdiff_t>(first);
    // erase invalidates `at` and returns the position after the gap, which is where the new points
    // belong.
    path.insert(path.erase(at, at + static_cast<std::ptrdiff_t>(count)), stretch.begin(), stretch.end());
    if (scene % 8 == 7) std::rotate(path.begin(), path.begin() + 1, path.end());

    const std::optional<Box> changed = ChangedBox(before, after);
    ASSERT_TRUE(changed.has_value()) << "scene " << scene;
    for (int i = 0; i < 400; ++i) {
      const Vector2 p(sample(random), sample(random));
      if (p.x >= changed->minX && p.x <= changed->maxX && p.y >= changed->minY && p.y <= changed->maxY) continue;
      EXPECT_EQ(Winding(after, p), Winding(before, p)) << "scene " << scene;
    }
  }
}

}  // namespace
