// Where a path set changed, found by walking it in order: every point drawn differently must lie in a box.
#include "engine/render/changed_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/geometry/point_in_paths.h"

namespace {

using Paths = eng::PathsD;

eng::PathD RandomPath(std::mt19937& random) {
  std::uniform_real_distribution<double> at(-20.0, 20.0);
  std::uniform_int_distribution<int> points(3, 7);
  eng::PathD path;
  const int count = points(random);
  for (int k = 0; k < count; ++k) path.push_back({at(random), at(random)});
  return path;
}

// One kind of edit between two frames of a set. Nudge moves a point by less than float can tell apart.
enum class Edit { Change, Insert, Remove, Split, Swap, Duplicate, Reverse, Nudge };

Paths Edited(Paths paths, Edit edit, std::mt19937& random) {
  if (paths.empty()) return paths;
  std::uniform_int_distribution<std::size_t> where(0, paths.size() - 1);
  const std::size_t i = where(random);
  const auto at = paths.begin() + static_cast<std::ptrdiff_t>(i);
  switch (edit) {
    case Edit::Change: paths[i][0].x += 0.5f; break;
    case Edit::Insert: paths.insert(at, RandomPath(random)); break;
    case Edit::Remove: paths.erase(at); break;
    case Edit::Split: *at = RandomPath(random); paths.insert(at, RandomPath(random)); break;
    case Edit::Swap: std::swap(paths[i], paths[where(random)]); break;
    case Edit::Duplicate: paths.insert(at, paths[where(random)]); break;
    case Edit::Reverse: std::reverse(paths.begin(), paths.end()); break;
    case Edit::Nudge: paths[i][0].y += 1e-12; break;
  }
  return paths;
}

struct Bounds {
  float minX, minY, maxX, maxY;
};

std::optional<Bounds> Around(const std::vector<eng::path_cells::Box>& boxes) {
  std::optional<Bounds> around;
  for (const auto& b : boxes) {
    if (!around) around = Bounds{b.minX, b.minY, b.maxX, b.maxY};
    around->minX = std::min(around->minX, b.minX);
    around->minY = std::min(around->minY, b.minY);
    around->maxX = std::max(around->maxX, b.maxX);
    around->maxY = std::max(around->maxY, b.maxY);
  }
  return around;
}

// Every point drawn differently lies in one of the boxes, and the boxes reach no further than the paths that
// differ; with `exact`, they reach just as far as the whole sets' comparison says.
void ExpectBoxesCoverTheChange(const Paths& before, const Paths& after, bool exact, const std::string& what) {
  const auto whole = eng::path_cells::ChangedBox(eng::ToFloatPaths(before), eng::ToFloatPaths(after));
  const std::vector<eng::path_cells::Box> boxes = eng::ChangedBoxesInOrder(before, after);
  const std::optional<Bounds> around = Around(boxes);
  if (boxes.empty()) {
    EXPECT_FALSE(whole.has_value()) << what;
  }
  if (exact) {
    ASSERT_EQ(around.has_value(), whole.has_value()) << what;
    if (whole) {
      EXPECT_EQ(around->minX, whole->minX) << what;
      EXPECT_EQ(around->minY, whole->minY) << what;
      EXPECT_EQ(around->maxX, whole->maxX) << what;
      EXPECT_EQ(around->maxY, whole->maxY) << what;
    }
  }
  std::mt19937 random(11);
  std::uniform_real_distribution<double> at(-21.0, 21.0);
  for (int k = 0; k < 400; ++k) {
    const eng::PointD p{at(random), at(random)};
    if (eng::PointInPaths(before, p) == eng::PointInPaths(after, p)) continue;
    const bool covered = std::any_of(boxes.begin(), boxes.end(), [&](const eng::path_cells::Box& b) {
      return p.x >= b.minX && p.x <= b.maxX && p.y >= b.minY && p.y <= b.maxY;
    });
    EXPECT_TRUE(covered) << what << ": drawn differently at " << p.x << ", " << p.y;
  }
}

Paths RandomSet(std::mt19937& random, int count) {
  Paths paths;
  for (int k = 0; k < count; ++k) paths.push_back(RandomPath(random));
  return paths;
}

// One edit of each kind that moves no path: the boxes reach exactly as far as the whole comparison's box.
TEST(ChangedBoxesInOrder, OneEditInPlaceGivesTheWholeComparisonsBox) {
  std::mt19937 random(5);
  for (const Edit edit : {Edit::Change, Edit::Insert, Edit::Remove, Edit::Split, Edit::Nudge}) {
    for (int round = 0; round < 40; ++round) {
      const Paths before = RandomSet(random, 1 + round % 30);
      const Paths after = Edited(before, edit, random);
      const std::string what = "edit " + std::to_string(static_cast<int>(edit)) + ", round " + std::to_string(round);
      ExpectBoxesCoverTheChange(before, after, true, what);
      ExpectBoxesCoverTheChange(after, before, true, what + " backwards");
    }
  }
}

// Mixed edits, paths moved in the list among them: a moved path may count where it was and where it is, but every
// point drawn differently is still in a box.
TEST(ChangedBoxesInOrder, AnyMixOfEditsIsCovered) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> edits(0, 4), kind(0, 7), size(0, 40);
  for (int round = 0; round < 200; ++round) {
    const Paths before = RandomSet(random, size(random));
    Paths after = before;
    std::string what = "round " + std::to_string(round) + ":";
    for (int e = edits(random); e > 0; --e) {
      const int chosen = kind(random);
      what += " " + std::to_string(chosen);
      after = Edited(after, static_cast<Edit>(chosen), random);
    }
    ExpectBoxesCoverTheChange(before, after, false, what);
    ExpectBoxesCoverTheChange(after, before, false, what + " backwards");
  }
}

TEST(ChangedBoxesInOrder, NoneForTheSameSetsAndTheWholeSetAgainstNothing) {
  std::mt19937 random(3);
  const Paths paths = RandomSet(random, 12);
  EXPECT_TRUE(eng::ChangedBoxesInOrder(paths, paths).empty());
  ExpectBoxesCoverTheChange(paths, {}, true, "all removed");
  ExpectBoxesCoverTheChange({}, paths, true, "all added");
}

}  // namespace
