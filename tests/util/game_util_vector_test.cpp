/*
 * Checks the vector, angle, rounding, hashing and midpoint helpers of GameUtil, mostly by running
 * tables of hand-worked cases through a helper and comparing with a tolerance. The turning
 * conventions differ and must not be mixed: RotateVector by an angle and VectorToRotate count
 * clockwise as positive, while RotateToVector and the z Euler angle count counter-clockwise. The
 * look-at tests create game objects and so run on the headless fixture. The midpoint tests draw
 * from the engine's shared random source, so they reset it before drawing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/random.h"
#include "support/headless_fixture.h"
#include "util/game_util.h"

namespace {

using eng::Vector2;
using eng::Vector3;
using GameLib::GameUtil;

constexpr float kTolerance = 1e-5f;
// The matching sine is exactly 0.5, so the tables write that component as a literal.
const float kCos30 = std::cos(30.0f * eng::Mathf::Deg2Rad);

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
}
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

TEST(GameUtilVectors, RotateVectorTurnsClockwise) {
  struct Case {
    Vector2 dir;
    float degrees;
    Vector2 expected;
  };
  // Turning (x, y) clockwise by d gives (x cos d + y sin d, y cos d - x sin d), so (1, 0) by 30 is
  // (0.866, -0.5). A negative angle turns the other way, and the length of 2 survives the half
  // turn.
  const std::vector<Case> cases = {
      {{0, 1}, 90, {1, 0}},
      {{1, 0}, 90, {0, -1}},
      {{1, 0}, -90, {0, 1}},
      {{2, 0}, 180, {-2, 0}},
      {{1, 0}, 30, {kCos30, -0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir.ToString() + " by " + std::to_string(c.degrees));
    ExpectNear(GameUtil::RotateVector(c.dir, c.degrees), c.expected);
  }
}

TEST(GameUtilVectors, RotateTowardTurnsBySideOfTargetAtMostMaxDegree) {
  struct Case {
    Vector2 from, to;
    float maxDegree;
    Vector2 expected;
  };
  // The turn is the smaller of maxDegree and the angle between the vectors: (2, 0) and (0, 5) are
  // 90 apart, so a limit of 120 still turns by 90 and gives (0, 2). A zero vector on either side
  // returns from as it was.
  const std::vector<Case> cases = {
      {{1, 0}, {0, 1}, 30, {kCos30, 0.5f}},    // target on the left: counter-clockwise
      {{1, 0}, {0, -1}, 30, {kCos30, -0.5f}},  // on the right: clockwise
      {{2, 0}, {0, 5}, 120, {0, 2}},           // lands on the target's direction, keeping from's length
      {{1, 0}, {-1, 0}, 30, {kCos30, -0.5f}},  // straight behind counts as the right
      {{0, 0}, {1, 0}, 30, {0, 0}},
      {{1, 0}, {0, 0}, 30, {1, 0}},            // no target direction: no turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.ToString() + " toward " + c.to.ToString());
    ExpectNear(GameUtil::RotateVector(c.from, c.to, c.maxDegree), c.expected);
  }
}

TEST(GameUtilVectors, RotateTowardWithExplicitDirectionIgnoresTheSide) {
  // The last argument picks the way round: true is clockwise, false counter-clockwise.
  ExpectNear(GameUtil::RotateVector({1, 0}, {0, 1}, 30, true), {kCos30, -0.5f});
  ExpectNear(GameUtil::RotateVector({1, 0}, {0, 1}, 30, false), {kCos30, 0.5f});
  // The target lies to the right, yet false turns left and so away from it.
  ExpectNear(GameUtil::RotateVector({1, 0}, {0, -1}, 30, false), {kCos30, 0.5f});
  // The turn is still capped by the angle between them (90 here).
  ExpectNear(GameUtil::RotateVector({3, 0}, {0, 1}, 180, true), {0, -3});
}

TEST(GameUtilVectors, HeadingsAndTheirVectors) {
  struct Case {
    Vector2 point;
    float heading;
  };
  // Headings run clockwise from +y and stay non-negative, so (-1, 0) is 270 and not -90. The
  // tolerance is wider than kTolerance because neighbouring floats near 270 are already about 3e-5
  // apart.
  const std::vector<Case> cases = {{{0, 1}, 0}, {{1, 1}, 45}, {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}};
  for (const Case& c : cases) EXPECT_NEAR(GameUtil::VectorToRotate(c.point), c.heading, 1e-4f) << c.point;

  ExpectNear(GameUtil::RotateToVector(0), {0, 1});
  ExpectNear(GameUtil::RotateToVector(90), {-1, 0});  // counter-clockwise, unlike the heading
  ExpectNear(GameUtil::RotateToVector(180), {0, -1});
}

TEST(GameUtilVectors, ReflectionAndPerpendicular) {
  // The normal is scaled to unit length first: with n = (0, 1) the dot product is -1, and v -
  // 2(v.n)n = (1, -1) + (0, 2) = (1, 1).
  ExpectNear(GameUtil::CalculateReflection({1, -1}, {0, 2}), {1, 1});
  ExpectNear(GameUtil::CalculateReflection({1, 0}, {-1, 0}), {-1, 0});
  // A zero normal has no direction to reflect about, so the vector comes back unchanged.
  ExpectNear(GameUtil::CalculateReflection({3, 4}, {0, 0}), {3, 4});
  // (x, y) becomes (y, -x), a clockwise quarter turn that needs no rounding, hence the exact
  // comparison.
  EXPECT_TRUE(GameUtil::GetPerpendicularVector({1, 2}).ExactlyEquals({2, -1}));
  // The second vector gives just a direction: (3, 4, 0) along (0, 1, 0) is 4, whatever that
  // vector's length.
  EXPECT_FLOAT_EQ(GameUtil::ProjectionLength({3, 4, 0}, {0, 2, 0}), 4.0f);
}

TEST(GameUtilVectors, DecomposeVectorFindsTheCoordinatesAlongNormalisedAxes) {
  struct Case {
    const char* name;
    Vector3 target, axis1, axis2;
    float a, b;
  };
  const float root2 = std::sqrt(2.0f);
  // The results are coordinates along unit axes. For the skew case the second axis becomes (0.707,
  // 0.707, 0), so reaching (1, 1, 0) takes 0 and root 2. Parallel axes split the length evenly, 2
  // + 2 = 4, and with opposite axes the second share is negative, since 2 * 1 + (-2) * (-1) = 4. A
  // zero axis gets coordinate 0.
  const std::vector<Case> cases = {
      {"orthonormal", {3, 4, 0}, {1, 0, 0}, {0, 1, 0}, 3, 4},
      {"axes of any length", {3, 4, 0}, {2, 0, 0}, {0, 5, 0}, 3, 4},
      {"skew axes", {1, 1, 0}, {1, 0, 0}, {1, 1, 0}, 0, root2},
      {"target off the plane", {1, 2, 5}, {1, 0, 0}, {0, 1, 0}, 1, 2},
      {"parallel axes share", {4, 0, 0}, {1, 0, 0}, {2, 0, 0}, 2, 2},
      {"opposite axes share", {4, 0, 0}, {1, 0, 0}, {-1, 0, 0}, 2, -2},
      {"missing second axis", {3, 4, 0}, {1, 0, 0}, {0, 0, 0}, 3, 0},
      {"missing first axis", {3, 4, 0}, {0, 0, 0}, {0, 1, 0}, 0, 4},
      {"no axes", {3, 4, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from NaN makes an output that was never written fail, since NaN is not near any
    // number.
    float a = NAN, b = NAN;
    GameUtil::DecomposeVector(c.target, c.axis1, c.axis2, a, b);
    EXPECT_NEAR(a, c.a, kTolerance);
    EXPECT_NEAR(b, c.b, kTolerance);
  }
}

TEST(GameUtilVectors, FloorAndCeilSaturate) {
  struct Case {
    float value;
    int32_t floor, ceil;
  };
  // Negative values show that Floor rounds down and does not truncate: -1.5 gives -2. Values of
  // 3e9 in size lie outside int32_t, where a plain cast would be undefined, so the nearest limit
  // is expected.
  const std::vector<Case> cases = {
      {1.5f, 1, 2}, {-1.5f, -2, -1}, {2.0f, 2, 2}, {-0.0f, 0, 0}, {3e9f, INT_MAX, INT_MAX}, {-3e9f, INT_MIN, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtil::Floor(c.value), c.floor) << c.value;
    EXPECT_EQ(GameUtil::Ceil(c.value), c.ceil) << c.value;
  }
}

TEST(GameUtilVectors, MakeHashCombinesInWrappingArithmetic) {
  struct Case {
    std::vector<int32_t> codes;
    int32_t expected;
  };
  // Two or more codes fold from 17 by h * 31 + code: {1, 2} is (17 * 31 + 1) * 31 + 2 = 16370. An
  // empty list gives 0 and a single code is returned as it is, without the 17.
  const std::vector<Case> cases = {
      {{}, 0},
      {{5}, 5},
      {{-7}, -7},
      {{1, 2}, 16370},
      {{1, 2, 3}, 507473},
      {{INT_MAX, 1}, -2147467341},  // (17 * 31 + 2^31 - 1) * 31 + 1, wrapped
  };
  for (const Case& c : cases) EXPECT_EQ(GameUtil::MakeHash(c.codes), c.expected);
}

class GameUtilLookAt : public testsupport::HeadlessTest {};

TEST_F(GameUtilLookAt, TurnsAboutZByTheSignedAngleFromTheGivenDirection) {
  struct Case {
    Vector3 target;
    Vector3 dir;
    float z;
  };
  // The looker stands at (1, 1, 0) and dir is its own direction that must end up facing the
  // target. For (2, 1, 0) the offset is (1, 0), which is -90 from +y and reads back as 270.
  const std::vector<Case> cases = {
      {{2, 1, 0}, {0, 1, 0}, 270},  // to the right of +y: clockwise
      {{0, 1, 0}, {0, 1, 0}, 90},
      {{1, 2, 5}, {1, 0, 0}, 90},   // z of the point is ignored
      {{1, 3, 0}, {0, 1, 0}, 0},
  };
  eng::Transform* looker = eng::GameObject::Create("looker")->transform();
  looker->SetPosition({1, 1, 0});
  // One looker serves all the cases, so a turn added to the previous rotation, instead of
  // replacing it, would fail from the second case on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.ToString());
    GameUtil::TopDownLookAt(looker, c.target, c.dir);
    EXPECT_NEAR(looker->eulerAngles().z, c.z, 1e-3f);
    EXPECT_NEAR(looker->eulerAngles().x, 0, 1e-3f);
  }
}

TEST_F(GameUtilLookAt, OverloadsUseTheOtherTransformAndDefaultToUp) {
  eng::Transform* looker = eng::GameObject::Create("looker")->transform();
  eng::Transform* target = eng::GameObject::Create("target")->transform();
  target->SetPosition({-3, 0, 0});
  GameUtil::TopDownLookAt(looker, target);
  EXPECT_NEAR(looker->eulerAngles().z, 90, 1e-3f);
  // The target is still to the left, but now the looker's down side must face it, which takes 270
  // instead of 90.
  GameUtil::TopDownLookAt(looker, target, {0, -1, 0});
  EXPECT_NEAR(looker->eulerAngles().z, 270, 1e-3f);
  GameUtil::TopDownLookAt(looker, Vector3(0, -2, 0));
  EXPECT_NEAR(looker->eulerAngles().z, 180, 1e-3f);
}

TEST(GameUtilMidPoint, LiesOnTheBisectorWithinTheAngleRange) {
  eng::Random::ResetForTests();
  // The points are 2 apart, so half the distance is 1 and the height above or below the midpoint
  // is simply the tangent of the drawn angle, from about 0.51 to 1.56.
  const float minHeight = std::tan(0.47123894f);
  const float maxHeight = std::tan(1.0f);
  bool above = false, below = false;
  for (int i = 0; i < 100; ++i) {
    const Vector3 p = GameUtil::GetRandomMidPoint({0, 0, 2}, {2, 0, 2}, 1.0f);
    EXPECT_NEAR(p.x, 1, kTolerance);
    EXPECT_NEAR(p.z, 2, kTolerance);
    EXPECT_GE(std::abs(p.y), minHeight - kTolerance);
    EXPECT_LE(std::abs(p.y), maxHeight + kTolerance);
    (p.y > 0 ? above : below) = true;
  }
  EXPECT_TRUE(above && below);
}

TEST(GameUtilMidPoint, DrawsFromTheSharedRandomSource) {
  eng::Random::ResetForTests();
  const Vector3 first = GameUtil::GetRandomMidPoint({0, 0, 0}, {4, 2, 0}, 1.2f);
  eng::Random::ResetForTests();
  const Vector3 again = GameUtil::GetRandomMidPoint({0, 0, 0}, {4, 2, 0}, 1.2f);
  EXPECT_TRUE(first.ExactlyEquals(again));
}

TEST(GameUtilMidPoint, AtTheMinimumAngleOnlyTheSideVaries) {
  // pos1 - pos2 = (-2, 0, 0): its counter-clockwise normal is (0, -1, 0), taken when the side draw is even.
  eng::Random::ResetForTests();
  // The largest angle equals the smallest, which leaves the angle draw a single possible value.
  const Vector3 p = GameUtil::GetRandomMidPoint({0, 0, 0}, {2, 0, 0}, 0.47123894f);
  eng::Random::ResetForTests();
  // Replays the helper's draws in their order, angle first and then side. This result is not
  // needed, but skipping the call would shift the side draw.
  eng::Random::Range(0.47123894f, 0.47123894f);
  const bool odd = eng::Random::Range(1, 100) % 2 == 1;
  ExpectNear(p, {1, (odd ? 1.0f : -1.0f) * std::tan(0.47123894f), 0});
}

}  // namespace
