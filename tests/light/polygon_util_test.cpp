// Rays into paths, winding, and world paths written into polygon colliders only where they changed.
#include "light/polygon_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/polygon_collider2d.h"
#include "support/headless_fixture.h"

namespace {

using eng::PathD;
using eng::PathsD;
using eng::PointD;
using eng::Vector2;

// Three parallel rays up the y axis, left to right, of lengths 1, 2 and 3.
std::vector<Line> Comb() {
  // The directions have lengths 5, 1 and 0.5 on purpose: multiplying them unnormalised by the
  // distance would put the tops at 5, 2 and 1.5 instead of 1, 2 and 3.
  return {Line({0, 0}, {0, 5}, 1), Line({1, 0}, {0, 1}, 2), Line({2, 0}, {0, 0.5f}, 3)};
}

// Near points run from the first ray to the last and far points from the last back to the first,
// so the outline does not cross itself. The shoelace sum here is 6 + 1 + 1 = 8, which is positive,
// so nothing is reversed.
TEST(ConvertLinesToPolygon, NearPointsInOrderThenFarPointsBackUsingTheUnitDirection) {
  // Left to right then back along the tops winds counter-clockwise: kept as it is.
  EXPECT_EQ(PolygonUtil::ConvertLinesToPolygon(Comb(), 0, 3),
            (PathD{{0, 0}, {1, 0}, {2, 0}, {2, 3}, {1, 2}, {0, 1}}));
}

TEST(ConvertLinesToPolygon, AClockwiseResultIsReversedWhole) {
  std::vector<Line> lines = Comb();
  // Right to left, the raw outline is (2, 0), (1, 0), (0, 0), (0, 1), (1, 2), (2, 3), which winds
  // clockwise. Reversing the whole list makes it start at a far point, so callers cannot count on
  // the first vertex being a ray's origin.
  std::reverse(lines.begin(), lines.end());
  EXPECT_EQ(PolygonUtil::ConvertLinesToPolygon(lines, 0, 3), (PathD{{2, 3}, {1, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}}));
}

TEST(ConvertLinesToPolygon, TakesOnlyTheRaysOfItsRange) {
  std::vector<Line> lines = Comb();
  // One stray ray on each side of the comb: a range off by one at either end would bring in a
  // vertex at (-9, -9) or (9, 9).
  lines.insert(lines.begin(), Line({-9, -9}, {1, 0}, 1));
  lines.push_back(Line({9, 9}, {1, 0}, 1));
  // The arguments are a start index and a count, not an end.
  EXPECT_EQ(PolygonUtil::ConvertLinesToPolygon(lines, 1, 3), PolygonUtil::ConvertLinesToPolygon(Comb(), 0, 3));
  // Five is one past the last ray, which is allowed with a count of zero and gives an empty path.
  EXPECT_TRUE(PolygonUtil::ConvertLinesToPolygon(lines, 5, 0).empty());
}

TEST(ConvertLinesToPolygon, AZeroDirectionEndsAtTheStart) {
  // A direction of length 1e-5 or less normalises to zero, whatever the distance.
  const std::vector<Line> lines{Line({0, 0}, {0, 0}, 4), Line({1, 0}, {1e-6f, 0}, 4)};
  // This flat outline reads the same in both directions, so the expectation holds whether or not a
  // zero area counts as a reason to reverse.
  EXPECT_EQ(PolygonUtil::ConvertLinesToPolygon(lines, 0, 2), (PathD{{0, 0}, {1, 0}, {1, 0}, {0, 0}}));
}

TEST(IsPositivePolygon, SignOfTheShoelaceSum) {
  struct Case {
    const char* name;
    PathD path;
    bool positive;
  };
  // Only a sum above zero is positive, so flat, empty and single-point paths fall on the same side
  // as clockwise ones.
  const Case cases[] = {
      {"counter-clockwise", {{0, 0}, {1, 0}, {1, 1}}, true},
      {"clockwise", {{0, 0}, {1, 1}, {1, 0}}, false},
      {"flat", {{0, 0}, {1, 0}, {2, 0}}, false},
      {"empty", {}, false},
      {"one point", {{3, 4}}, false},
      // Positive in doubles; in floats the height underflows to zero.
      {"below float resolution", {{0, 0}, {1, 0}, {1, 1e-50}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PolygonUtil::IsPositivePolygon(c.path), c.positive) << c.name;
}

TEST(PolygonUtilPoints, ConvertBetweenFloatVectorsAndDoublePoints) {
  // Widening keeps the float's own value, about 0.10000000149, so the expected x is double{0.1f}
  // and not 0.1. Narrowing 0.1 rounds it back to 0.1f.
  EXPECT_EQ(PolygonUtil::PointD(Vector2(0.1f, -2.5f)), (PointD{double{0.1f}, -2.5}));
  EXPECT_TRUE(PolygonUtil::PointF(PointD{0.1, -2.5}).ExactlyEquals(Vector2(0.1f, -2.5f)));
}

// The object stands at (10, 20) with scale 2, so a world point maps to half its offset from there:
// (12, 24) becomes (1, 2).
class SetPolygonCollider : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    eng::GameObject* object = eng::GameObject::Create("shape");
    object->transform()->SetPosition(eng::Vector3(10, 20, 0));
    object->transform()->SetLocalScale(eng::Vector3(2, 2, 1));
    collider = object->AddComponent<eng::PolygonCollider2D>();
  }
  eng::PolygonCollider2D* collider = nullptr;
};

TEST_F(SetPolygonCollider, WritesWorldPathsInTheCollidersLocalSpace) {
  // The second path lies left of and below the object, so its local coordinates turn negative: (8,
  // 18) gives (-1, -1).
  PolygonUtil::SetPolygonColliderByPathsD(*collider, {{{10, 20}, {12, 20}, {12, 24}}, {{8, 18}, {10, 18}, {8, 20}}});
  ASSERT_EQ(collider->pathCount(), 2);
  EXPECT_EQ(collider->GetPath(0), (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 2}}));
  EXPECT_EQ(collider->GetPath(1), (std::vector<Vector2>{{-1, -1}, {0, -1}, {-1, 0}}));
}

TEST_F(SetPolygonCollider, WritesOnlyWhatChanged) {
  const PathsD three{{{10, 20}, {12, 20}, {12, 24}}, {{0, 0}, {2, 0}, {2, 2}}, {{4, 4}, {6, 4}, {6, 6}}};
  PolygonUtil::SetPolygonColliderByPathsD(*collider, three);
  // Taken after the first write, so the checks below count only later writes, whatever the first
  // one cost.
  const auto written = collider->writeCount();

  PolygonUtil::SetPolygonColliderByPathsD(*collider, three);
  EXPECT_EQ(collider->writeCount(), written) << "the same set again writes nothing";

  PathsD moved = three;
  moved[1][2] = {2, 4};
  PolygonUtil::SetPolygonColliderByPathsD(*collider, moved);
  EXPECT_EQ(collider->writeCount(), written + 1) << "one changed point, one path written";
  // World (2, 4) is (-8, -16) from the object, halved by its scale.
  EXPECT_EQ(collider->GetPath(1)[2], Vector2(-4, -8));

  PolygonUtil::SetPolygonColliderByPathsD(*collider, {three[0]});
  EXPECT_EQ(collider->pathCount(), 1);
  // The total includes the write for the moved point, so shrinking from three paths to one added a
  // single write.
  EXPECT_EQ(collider->writeCount(), written + 2) << "dropping paths is one change; the kept path is unchanged";

  PolygonUtil::SetPolygonColliderByPathsD(*collider, {});
  EXPECT_EQ(collider->pathCount(), 0);
}

// Every point as InverseTransformPoint gives it, to the bit, however the chain turns, scales or nests.
TEST_F(SetPolygonCollider, LocalPointsAreExactlyTheInverseTransformsOfThePoints) {
  struct Case {
    const char* name;
    std::vector<std::function<void(eng::Transform&)>> levels;  // root first
  };
  // The depth of 0.3 at each level must not affect x and y, the only coordinates compared.
  const auto move = [](float x, float y) {
    return [x, y](eng::Transform& t) { t.SetLocalPosition(eng::Vector3(x, y, 0.3f)); };
  };
  const auto turn = [](float degrees) { return [degrees](eng::Transform& t) { t.SetLocalEulerAngles({0, 0, degrees}); }; };
  const auto scale = [](float s) { return [s](eng::Transform& t) { t.SetLocalScale({s, 1.5f, 1}); }; };
  std::vector<Case> cases = {
      {"one level moved", {move(0.1f, -7.3f)}},
      {"a chain of moves", {move(1e4f, 0.7f), move(-0.3f, 1.1f), move(0.01f, 3)}},
      {"a turned parent", {turn(30), move(0.1f, 0.2f)}},
      {"a scaled leaf", {move(0.1f, 0.2f), scale(2.5f)}},
  };
  Case deep{"deeper than the shortcut keeps", {}};
  for (int i = 0; i < 12; ++i) deep.levels.push_back(move(0.1f * static_cast<float>(i), 0.3f));
  cases.push_back(deep);
  const eng::PathD world{{0.1, 0.2}, {-3.3, 1e3}, {12345.678, -0.001}, {0, 0}};
  for (const Case& c : cases) {
    eng::Transform* parent = nullptr;
    eng::Transform* leaf = nullptr;
    for (const auto& level : c.levels) {
      eng::GameObject* object = eng::GameObject::Create("level");
      // Parented before its values are set, and without keeping the world placement, so each
      // level's numbers are relative to the one above.
      if (parent) object->transform()->SetParent(parent, false);
      level(*object->transform());
      parent = leaf = object->transform();
    }
    std::vector<Vector2> local;
    PolygonUtil::ToLocalPoints(*leaf, world, local);
    ASSERT_EQ(local.size(), world.size());
    for (std::size_t k = 0; k < world.size(); ++k) {
      // Narrowed to float before the transform, as 12345.678 has no exact float: transforming in
      // doubles and rounding afterwards could differ in the last bit.
      const eng::Vector3 point(static_cast<float>(world[k].x), static_cast<float>(world[k].y), 0.0f);
      EXPECT_TRUE(local[k].ExactlyEquals(leaf->InverseTransformPoint(point).xy())) << c.name << " point " << k;
    }
  }
}

}  // namespace
