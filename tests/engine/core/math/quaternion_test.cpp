/*
 * Checks rotations built from Euler angles or an axis, their composition, inversion and
 * interpolation, and the reading of Euler angles back out of them. Angles are in degrees. A
 * rotation has many equivalent triples and two quaternions of opposite sign, so most checks
 * compare what a rotation does or the angle between two rotations, not raw components. Where a
 * triple is read back, it must also be in canonical form and rebuild the same rotation.
 */
#include "engine/core/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/mathf.h"

namespace {

using eng::Mathf;
using eng::Quaternion;
using eng::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// Each angle in [0, 360), never 360 and never -0, as transforms show them.
void ExpectCanonical(Vector3 angles) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(angles[i], 0.0f) << angles;
    EXPECT_LT(angles[i], 360.0f) << angles;
    // -0 passes the >= 0 check above, so its sign needs a test of its own.
    EXPECT_FALSE(std::signbit(angles[i])) << angles;
  }
}

// A positive quarter turn follows the cycle right, up, forward: about z it takes right to up,
// about x up to forward, and about y forward to right.
TEST(Quaternion, EulerRotatesCounterClockwiseAboutEachAxis) {
  struct Case {
    Vector3 euler, input, expected;
  };
  for (const Case& c : {Case{{0, 0, 90}, Vector3::right(), Vector3::up()},
                        Case{{90, 0, 0}, Vector3::up(), Vector3::forward()},
                        Case{{0, 90, 0}, Vector3::forward(), Vector3::right()},
                        Case{{0, 0, -90}, Vector3::up(), Vector3::right()},
                        Case{{0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
                        // z first, then x, then y: right -> up -> forward -> right.
                        Case{{90, 90, 90}, Vector3::right(), Vector3::right()},
                        Case{{90, 0, 90}, Vector3::right(), Vector3::forward()}}) {
    ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
  }
}

TEST(Quaternion, EulerComposesZThenXThenY) {
  for (const Vector3 e : {Vector3{10, 20, 30}, Vector3{-75, 140, 260}, Vector3{90, -45, 33}, Vector3{200, 5, -170}}) {
    const Quaternion qx = Quaternion::AngleAxis(e.x, Vector3::right());
    const Quaternion qy = Quaternion::AngleAxis(e.y, Vector3::up());
    const Quaternion qz = Quaternion::AngleAxis(e.z, Vector3::forward());
    const Quaternion q = Quaternion::Euler(e);
    // Products apply from right to left, so qz acts first. Angle is used because it gives 0 for q
    // and -q alike.
    EXPECT_LT(Quaternion::Angle(q, qy * qx * qz), 1e-3f) << e;
    const Vector3 v{0.3f, -1.2f, 2.0f};
    // The same order is checked on a vector with three different non-zero components, where
    // swapped factors would show.
    ExpectNear(q * v, qy * (qx * (qz * v)), 1e-5f);
  }
}

// Pitch is read within 90 degrees of level, so x comes back in 0 to 90 or 270 to 360, and steeper
// inputs turn up in y and z: 120 reads as (60, 180, 180). At gimbal lock z reads 0 and y takes the
// rest: 30 - 20 = 10 at +90, 30 + 20 = 50 at -90.
TEST(Quaternion, EulerAnglesReadBackInTheSameConvention) {
  struct Case {
    Vector3 input, reading;
  };
  for (const Case& c : {
           Case{{0, 0, 0}, {0, 0, 0}},
           Case{{90, 0, 0}, {90, 0, 0}},
           Case{{0, 90, 0}, {0, 90, 0}},
           Case{{0, 0, 90}, {0, 0, 90}},
           Case{{0, 180, 0}, {0, 180, 0}},
           Case{{0, 0, 180}, {0, 0, 180}},
           Case{{180, 0, 0}, {0, 180, 180}},  // x beyond 90 reads as the equivalent flipped triple
           Case{{120, 0, 0}, {60, 180, 180}},
           Case{{270, 0, 0}, {270, 0, 0}},
           Case{{0, 270, 0}, {0, 270, 0}},
           Case{{0, 0, 270}, {0, 0, 270}},
           Case{{359.9f, 0, 0}, {359.9f, 0, 0}},
           Case{{0, 359.9f, 0}, {0, 359.9f, 0}},
           Case{{0, 0, 359.9f}, {0, 0, 359.9f}},
           Case{{-30, 0, 0}, {330, 0, 0}},
           Case{{0, -45, 0}, {0, 315, 0}},
           Case{{0, 0, -0.0001f}, {0, 0, 359.9999f}},
           Case{{400, -400, 760}, {40, 320, 40}},
           Case{{10, 20, 30}, {10, 20, 30}},
           Case{{-10, -20, -30}, {350, 340, 330}},
           Case{{45, 135, 225}, {45, 135, 225}},
           Case{{89, 200, 300}, {89, 200, 300}},
           Case{{90, 30, 0}, {90, 30, 0}},
           Case{{90, 30, 20}, {90, 10, 0}},   // gimbal lock at +90: only y - z survives
           Case{{-90, 30, 20}, {270, 50, 0}},  // gimbal lock at -90: only y + z survives
       }) {
    const Quaternion q = Quaternion::Euler(c.input);
    const Vector3 reading = q.eulerAngles();
    ExpectCanonical(reading);
    for (int i = 0; i < 3; ++i) {
      // The wrapped difference lets a reading just under 360 match an expected 0; ExpectCanonical
      // has already checked the range.
      EXPECT_NEAR(Mathf::DeltaAngle(reading[i], c.reading[i]), 0.0f, 1e-3f)
          << "input " << c.input << " reads " << reading;
    }
    // Matching angles within tolerance is not enough: the reading must give back the same
    // rotation, more tightly than the per-angle check demands.
    EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(reading)), 2e-4f) << c.input;
  }
}

TEST(Quaternion, EulerAnglesNeverReadAs360) {
  // Floats just below 360 are about 3e-5 apart, so adding 360 to -1e-5 or anything nearer zero
  // yields exactly 360. -1e-4 is large enough to stay below it.
  for (const float tiny : {-1e-7f, -1e-6f, -1e-5f, -1e-4f, -0.0f}) {
    for (const Vector3 e : {Vector3{tiny, 0, 0}, Vector3{0, tiny, 0}, Vector3{0, 0, tiny}, Vector3{tiny, tiny, tiny}}) {
      ExpectCanonical(Quaternion::Euler(e).eulerAngles());
    }
  }
  // Rounds to 360 in float, so must read 0.
  EXPECT_EQ(Quaternion::Euler(0, 0, -1e-6f).eulerAngles().z, 0.0f);
  EXPECT_EQ(Quaternion::identity().eulerAngles().x, 0.0f);
}

TEST(Quaternion, EulerAnglesRebuildTheRotationOverAGrid) {
  // Steps of 15 are exact in float and land on -270, -90, 90 and 270, so gimbal lock is met for
  // each y and z of the grid.
  for (float x = -360.0f; x <= 360.0f; x += 15.0f) {
    for (float y = -350.0f; y <= 350.0f; y += 50.0f) {
      for (float z = -340.0f; z <= 360.0f; z += 55.0f) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 reading = q.eulerAngles();
        ExpectCanonical(reading);
        // Only the rotation is compared, since the triple read back may differ from the one put
        // in. ASSERT stops at the first failure.
        ASSERT_LT(Quaternion::Angle(q, Quaternion::Euler(reading)), 2e-4f)
            << Vector3{x, y, z} << " reads " << reading;
      }
    }
  }
}

TEST(Quaternion, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(30, -70, 125);
  EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity());
  ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});
  // Non-unit input: still the true inverse.
  const Quaternion scaled{2 * q.x, 2 * q.y, 2 * q.z, 2 * q.w};
  // Negating x, y and z alone inverts only unit quaternions. Here the length is 2, so that
  // shortcut would give w = 4; dividing by the squared length brings it to 1.
  const Quaternion product = scaled * Quaternion::Inverse(scaled);
  EXPECT_NEAR(product.w, 1.0f, 1e-6f);
}

// A zero axis gives the identity. Angle reports the shorter way round: 10 to 250 is 240, read as
// 120. At 0.01 degrees w rounds to 1 in float, so the angle cannot be recovered from w alone.
TEST(Quaternion, AngleAxisAndAngle) {
  const Quaternion q = Quaternion::AngleAxis(90.0f, {0, 0, 5});  // axis length does not matter
  ExpectNear(q * Vector3::right(), Vector3::up());
  EXPECT_TRUE(Quaternion::AngleAxis(45.0f, Vector3::zero()).ExactlyEquals(Quaternion::identity()));
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 30)), 30.0f, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 250, 0)), 120.0f, 1e-4f);
  // Small angles stay precise rather than snapping to zero.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(0.01f, Vector3::up())), 0.01f, 1e-5f);
  const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
  EXPECT_NEAR(Quaternion::Angle(q, negated), 0.0f, 1e-5f);
  EXPECT_TRUE(q == negated);
  EXPECT_TRUE(q != Quaternion::Euler(0, 0, 91));
}

TEST(Quaternion, SlerpTakesTheShortPathAndClampsT) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 1e-3f);
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)), 1e-3f);
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 3.0f), b), 1e-3f);
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, -1.0f), a), 1e-3f);
  // The same rotation as b with every component negated. Interpolating straight towards it would
  // take the long way and be at -135 degrees halfway instead of 45.
  const Quaternion flipped{-b.x, -b.y, -b.z, -b.w};
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, flipped, 0.5f), Quaternion::Euler(0, 45, 0)), 1e-3f);
  // The usual slerp weights divide by the sine of the angle between the ends, which is close to
  // zero for rotations this near each other.
  const Quaternion close = Quaternion::Euler(0, 0.5f, 0);
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, close, 0.5f), Quaternion::Euler(0, 0.25f, 0)), 1e-4f);
}

TEST(Quaternion, NormalizeAndText) {
  Quaternion q{0, 0, 0, 2};
  q.Normalize();
  EXPECT_TRUE(q.ExactlyEquals(Quaternion::identity()));
  EXPECT_TRUE(Quaternion::Normalize({}).ExactlyEquals(Quaternion::identity()));
  // The length of (1, 1, 1, 1) is 2, so each component becomes 0.5.
  const Quaternion n = Quaternion{1, 1, 1, 1}.normalized();
  EXPECT_FLOAT_EQ(n.x, 0.5f);
  EXPECT_FLOAT_EQ(n.w, 0.5f);
  EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
  EXPECT_EQ(fmt::format("{}", Quaternion{0.5f, -0.25f, 0, 0.125f}), "(0.50000, -0.25000, 0.00000, 0.12500)");
}

}  // namespace
