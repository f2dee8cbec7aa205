// Path sets split into groups that cannot wind over one another: only paths whose boxes meet share a group.
#include "engine/render/separate_groups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using eng::Vector2;
using eng::path_cells::Paths;

std::vector<Vector2> Square(float x, float y, float size) {
  return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
}

// Point by point, bit for bit: a point that is not a number equals only itself.
bool SameBits(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vector2)) == 0);
}

struct Case {
  std::string name;
  Paths paths;
  // Per group, the indices in `paths` of its members.
  std::vector<std::vector<std::size_t>> groups;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SeparateGroupsTest : public testing::TestWithParam<Case> {};

TEST_P(SeparateGroupsTest, GroupsArePathsWhoseBoxesMeetInTheirOrder) {
  const Case& c = GetParam();
  const std::vector<Paths> groups = eng::SeparateGroups(c.paths);
  ASSERT_EQ(groups.size(), c.groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    ASSERT_EQ(groups[g].size(), c.groups[g].size()) << "group " << g;
    for (std::size_t k = 0; k < groups[g].size(); ++k) {
      EXPECT_TRUE(SameBits(groups[g][k], c.paths[c.groups[g][k]])) << "group " << g << " path " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, SeparateGroupsTest,
    testing::Values(
        Case{"Apart", {Square(0, 0, 1), Square(3, 0, 1), Square(0, 3, 1)}, {{0}, {1}, {2}}},
        // Boxes that only touch along a side or at a corner still share a group.
        Case{"TouchingSide", {Square(0, 0, 1), Square(1, 0, 1)}, {{0, 1}}},
        Case{"TouchingCorner", {Square(0, 0, 1), Square(1, 1, 1)}, {{0, 1}}},
        // A hole inside its outline, wound the other way.
        Case{"HoleInOutline", {Square(0, 0, 4), {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}, {{0, 1}}},
        // The first and last never meet but the middle one joins them; the stray one stays apart.
        Case{"Chain", {Square(0, 0, 2), Square(9, 9, 1), Square(4, 0, 2), Square(1.5f, 1.5f, 3)}, {{0, 2, 3}, {1}}},
        // Boxes that overlap in x alone, or in y alone, do not meet.
        Case{"OverlapOnOneAxis", {Square(0, 0, 2), Square(1, 3, 2), Square(3.5f, 1, 2)}, {{0}, {1}, {2}}},
        Case{"EmptyPathsLeftOut", {{}, Square(0, 0, 1), {}}, {{1}}},
        // A path starting at a point that is not a number stays on its own and disturbs no other group.
        Case{"NotANumber",
             {Square(0, 0, 1), {{std::nanf(""), 0}, {1, 0}, {1, 1}}, Square(0.5f, 0.5f, 1), Square(5, 5, 1)},
             {{0, 2}, {1}, {3}}},
        Case{"Nothing", {}, {}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
