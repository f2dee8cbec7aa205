// The changed box of a path set found by walking it in order must be the very box the whole sets' comparison in
// float gives.
#include "engine/render/changed_paths.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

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

void ExpectSameBox(const Paths& before, const Paths& after, const std::string& what) {
  const auto whole = eng::path_cells::ChangedBox(eng::ToFloatPaths(before), eng::ToFloatPaths(after));
  const auto walked = eng::ChangedBoxInOrder(before, after);
  ASSERT_EQ(walked.has_value(), whole.has_value()) << what;
  if (!whole) return;
  EXPECT_EQ(walked->minX, whole->minX) << what;
  EXPECT_EQ(walked->minY, whole->minY) << what;
  EXPECT_EQ(walked->maxX, whole->maxX) << what;
  EXPECT_EQ(walked->maxY, whole->maxY) << what;
}

TEST(ChangedBoxInOrder, GivesTheWholeComparisonsBoxAfterAnyMixOfEdits) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> edits(0, 4), kind(0, 7), size(0, 40);
  for (int round = 0; round < 400; ++round) {
    Paths before;
    const int count = size(random);
    for (int k = 0; k < count; ++k) before.push_back(RandomPath(random));
    Paths after = before;
    std::string what = "round " + std::to_string(round) + ":";
    for (int e = edits(random); e > 0; --e) {
      const int chosen = kind(random);
      what += " " + std::to_string(chosen);
      after = Edited(after, static_cast<Edit>(chosen), random);
    }
    ExpectSameBox(before, after, what);
    ExpectSameBox(after, before, what + " backwards");
  }
}

TEST(ChangedBoxInOrder, NothingForTheSameSetsAndTheWholeSetAgainstNothing) {
  std::mt19937 random(3);
  Paths paths;
  for (int k = 0; k < 12; ++k) paths.push_back(RandomPath(random));
  EXPECT_FALSE(eng::ChangedBoxInOrder(paths, paths).has_value());
  ExpectSameBox(paths, {}, "all removed");
  ExpectSameBox({}, paths, "all added");
}

}  // namespace
