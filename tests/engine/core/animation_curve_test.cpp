/*
 * Checks evaluation of a curve made of cubic Hermite segments between keys, and the order in which
 * keys are kept. Most tests build a curve and pass it to ExpectSamples with times and values
 * worked out by hand. The special cases are times outside the keys, too few keys, infinite
 * tangents and several keys at one time. Evaluation depends on keys sorted by time, which both the
 * constructor and AddKey provide.
 */
#include "engine/core/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using eng::AnimationCurve;
using eng::Keyframe;

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Sample {
  float time;
  float expected;
};

// The comparison allows a few units in the last place, and a failure names the sample time, since
// many samples share this one line.
void ExpectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples) {
  for (const Sample& s : samples) EXPECT_FLOAT_EQ(curve.Evaluate(s.time), s.expected) << "at time " << s.time;
}

TEST(AnimationCurve, LinearCurveIsAStraightLineBetweenItsKeys) {
  // Hermite with both slopes equal to the chord reduces to the line.
  ExpectSamples(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f),
                {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 2.0f}, {1.5f, 3.0f}, {2.0f, 4.0f}});
  // A falling line that does not start at time 0: the slope is -4 / 2 = -2, so at 1.5 the value is
  // 3 - 2 * 0.5 = 2.
  ExpectSamples(AnimationCurve::Linear(1.0f, 3.0f, 3.0f, -1.0f), {{1.5f, 2.0f}, {2.0f, 1.0f}, {2.5f, 0.0f}});
}

TEST(AnimationCurve, EaseInOutFollowsSmoothstep) {
  // s = 0.25: 3s^2 - 2s^3 = 0.15625.
  ExpectSamples(AnimationCurve::EaseInOut(0.0f, 10.0f, 2.0f, 20.0f),
                {{0.5f, 11.5625f}, {1.0f, 15.0f}, {1.5f, 18.4375f}});
}

TEST(AnimationCurve, TangentsAreScaledByTheSegmentLength) {
  // Slopes 1 and -1 over a 2 s segment: at its middle h10 * 2 + h11 * (-2) = 0.125 * 2 + 0.125 * 2.
  AnimationCurve curve({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, -1.0f, 0.0f}});
  ExpectSamples(curve, {{1.0f, 0.5f}});
}

TEST(AnimationCurve, EachSegmentUsesItsOwnNeighbours) {
  // A tent: up with slope 10 over [0, 1], down with slope -5 over [1, 3]; both segments are lines.
  AnimationCurve curve({{0.0f, 0.0f, 10.0f, 10.0f}, {1.0f, 10.0f, 10.0f, -5.0f}, {3.0f, 0.0f, -5.0f, -5.0f}});
  // Time 2 is the middle of the falling segment: 10 - 5 * 1 = 5. Using the tangents of the wrong
  // neighbour would bend one of the lines.
  ExpectSamples(curve, {{0.5f, 5.0f}, {1.0f, 10.0f}, {2.0f, 5.0f}, {2.5f, 2.5f}});
}

TEST(AnimationCurve, IsClampedOutsideItsKeys) {
  AnimationCurve curve = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
  ExpectSamples(curve, {{-100.0f, 2.0f}, {0.999f, 2.0f}, {3.001f, 6.0f}, {1e30f, 6.0f}, {-kInf, 2.0f}, {kInf, 6.0f}});
  // NaN compares false with everything, so a search by time cannot place it; it must read the
  // first key's value.
  EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
}

TEST(AnimationCurve, OneKeyIsConstantAndNoKeysReadZero) {
  AnimationCurve one({{5.0f, 7.0f, 3.0f, 3.0f}});
  // The key's slope of 3 is ignored, since there is no segment for it to act on.
  ExpectSamples(one, {{-1.0f, 7.0f}, {5.0f, 7.0f}, {9.0f, 7.0f}});
  EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
  ExpectSamples(AnimationCurve::Constant(0.0f, 1.0f, 4.0f), {{-1.0f, 4.0f}, {0.3f, 4.0f}, {2.0f, 4.0f}});
}

TEST(AnimationCurve, InfiniteTangentsHoldTheLeftValue) {
  struct Case {
    Keyframe left;
    Keyframe right;
  };
  for (const Case& c : {
           // An infinite tangent on either end of the segment, with either sign, is enough to make
           // a step. In the last case 3e38 * 10 is beyond the largest float, so the scaled slope
           // becomes infinite too.
           Case{{0.0f, 1.0f, 0.0f, kInf}, {1.0f, 5.0f, 0.0f, 0.0f}},
           Case{{0.0f, 1.0f, 0.0f, -kInf}, {1.0f, 5.0f, 0.0f, 0.0f}},
           Case{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, kInf, 0.0f}},
           Case{{0.0f, 1.0f, 0.0f, kInf}, {1.0f, 5.0f, -kInf, 0.0f}},
           // Finite, but the slope scaled by the 10 s segment overflows.
           Case{{0.0f, 1.0f, 0.0f, 3e38f}, {10.0f, 5.0f, 0.0f, 0.0f}},
       }) {
    AnimationCurve curve({c.left, c.right});
    const float end = c.right.time;
    // The left value holds right up to the right key, where the value jumps to 5.
    ExpectSamples(curve, {{0.0f, 1.0f}, {end * 0.5f, 1.0f}, {end * 0.999f, 1.0f}, {end, 5.0f}});
  }
}

TEST(AnimationCurve, KeysAtTheSameTimeMakeAJump) {
  AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Goes in after the existing key at time 1. When keys share a time the last one counts, so time
  // 1 reads 3, not 1.
  curve.AddKey(1.0f, 3.0f);
  curve.AddKey(2.0f, 3.0f);
  ExpectSamples(curve, {{0.5f, 0.5f}, {1.0f, 3.0f}, {1.5f, 3.0f}});

  // A line of zero length has no finite slope; it must act as a jump from 1 to 9 at time 2.
  ExpectSamples(AnimationCurve::Linear(2.0f, 1.0f, 2.0f, 9.0f), {{1.0f, 1.0f}, {2.0f, 9.0f}, {3.0f, 9.0f}});

  AnimationCurve jumpFirst({{0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 5.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 0.0f, 0.0f}});
  // Before the first key the first value 1 is held, but at time 0 itself the later of the two keys
  // wins.
  ExpectSamples(jumpFirst, {{-0.5f, 1.0f}, {0.0f, 5.0f}, {0.5f, 5.0f}});
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReturnsTheIndex) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
  EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
  EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
  // A key at an equal time goes after those already there, so it gets index 2, behind the one at
  // index 1.
  EXPECT_EQ(curve.AddKey(Keyframe{1.0f, 11.0f, 0.0f, 0.0f}), 2);
  EXPECT_EQ(curve.length(), 4);
  std::vector<float> values;
  for (const Keyframe& key : curve.keys) values.push_back(key.value);
  EXPECT_EQ(values, (std::vector<float>{0.0f, 10.0f, 11.0f, 20.0f}));

  // The constructor sorts its keys, so callers may pass them in any order.
  AnimationCurve unsorted({{3.0f, 30.0f, 0.0f, 0.0f}, {1.0f, 10.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(unsorted.keys.front().time, 1.0f);
}

}  // namespace
