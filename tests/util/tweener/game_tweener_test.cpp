/*
 * Runs a tweener through simulated frames and records the values its action raises, so that their
 * order and number are checked along with the values. The last test calls Evaluate directly,
 * without frames, once for each source of values.
 */
#include "util/tweener/game_tweener.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/animation_curve.h"
#include "support/headless_fixture.h"

namespace GameLib::Tweener {
namespace {

class GameTweenerRun : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    // Four frames make up the one-second run. Quarters are exact in binary, which lets the
    // recorded floats be compared for equality.
    frameTime = 0.25f;
    HeadlessTest::SetUp();
    tweener.curveType = GameTweener::CurveType::EasingTweener;
    tweener.easing = EaseTweenerType::Linear;
    tweener.duration = 1.0f;
    tweener.action += eng::Delegate<float>(this, [this](float value) { raised.push_back(value); });
  }

  GameTweener tweener;
  std::vector<float> raised;
};

TEST_F(GameTweenerRun, RisesToTheEndValueAndLeavesItsList) {
  tweener.StartTweener(2.0f, 4.0f);
  // Two frames more than the run needs, to show that nothing is raised after the end value.
  RunFrames(6);
  EXPECT_EQ(raised, (std::vector<float>{2.5f, 3.0f, 3.5f, 4.0f}));
  EXPECT_FALSE(tweener.isLerpping());
}

TEST_F(GameTweenerRun, WithADelayTheEndValueIsRaisedOnceBeforeTheRunEnds) {
  tweener.delay = 0.5f;
  tweener.StartTweener(2.0f, 4.0f);
  RunFrames(8);
  // The two frames of the delay each raise the start value, then the four steps follow.
  EXPECT_EQ(raised, (std::vector<float>{2.0f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f}));
  EXPECT_FALSE(tweener.isLerpping());
}

TEST_F(GameTweenerRun, ANonPositiveDurationIsDoneOnceTheDelayHasPassed) {
  for (const float duration : {0.0f, -1.0f}) {
    raised.clear();
    tweener.duration = duration;
    tweener.delay = 0.5f;
    tweener.StartTweener(2.0f, 4.0f);
    RunFrames(4);
    // The first frame is still within the delay and raises the start; the second reaches 0.5 s and
    // goes straight to the end value.
    EXPECT_EQ(raised, (std::vector<float>{2.0f, 4.0f})) << duration;
    EXPECT_FALSE(tweener.isLerpping());
  }
}

TEST_F(GameTweenerRun, RestartingBeginsAgainFromTimeZero) {
  tweener.StartTweener(0.0f, 1.0f);
  RunFrames(2);
  // Without arguments the earlier range 0 to 1 is used again, and the next value is 0.25, not
  // 0.75.
  tweener.StartTweener();
  RunFrames(1);
  EXPECT_EQ(raised, (std::vector<float>{0.25f, 0.5f, 0.25f}));
}

TEST_F(GameTweenerRun, AGoneOrCopiedTweenerIsNeverCalled) {
  auto doomed = std::make_unique<GameTweener>(tweener);
  doomed->StartTweener(0.0f, 1.0f);
  // A copy takes over the action but not the running state.
  const GameTweener copy(*doomed);
  EXPECT_FALSE(copy.isLerpping());
  RunFrames(1);
  // Destroyed in mid-run; the later frames must add nothing to raised.
  doomed.reset();  // still registered
  RunFrames(3);
  EXPECT_EQ(raised, (std::vector<float>{0.25f}));
}

TEST(GameTweenerEvaluate, ReadsTheSourceOfItsKind) {
  GameTweener source;
  source.curveType = GameTweener::CurveType::EasingTweener;
  source.easing = EaseTweenerType::QuadEaseIn;
  EXPECT_FLOAT_EQ(source.Evaluate(0.5f), 0.25f);
  source.curveType = GameTweener::CurveType::KeyframedCurve;
  source.curve = eng::AnimationCurve::Linear(0, 0, 1, 2);
  EXPECT_FLOAT_EQ(source.Evaluate(0.5f), 1.0f);
  // A value outside the enumeration gives 0 instead of reading either source.
  source.curveType = static_cast<GameTweener::CurveType>(7);
  EXPECT_EQ(source.Evaluate(0.5f), 0.0f);
}

}  // namespace
}  // namespace GameLib::Tweener
