/*
 * Checks the tween system directly through tweens built in code, with setters that mostly write to
 * local variables. A test creates its tweens, advances frames of a quarter second, and reads the
 * values, the completion count and the number of active tweens. Together they pin down when a
 * tween begins, what ends it, and when its completion runs or must not run.
 */
#include "engine/tween/tween_system.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math/vector3.h"
#include "engine/core/time.h"
#include "support/headless_fixture.h"
#include "tween_probe.h"

namespace {

using eng::Ease;
using eng::TweenHandle;
using eng::TweenSystem;
using tweentest::Fader;

class TweenSystemTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    frameTime = 0.25f;
  }
  TweenSystem& tweens() { return TweenSystem::Current(); }
};

TEST_F(TweenSystemTest, DelayHoldsTheStartAndTheRunThenTakesTheDuration) {
  std::vector<float> seen;
  int completions = 0;
  tweens()
      .FromTo(0.0f, 1.0f, 1.0f, [&](float v) { seen.push_back(v); })
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .OnComplete([&] { ++completions; });
  RunFrames(1);
  EXPECT_TRUE(seen.empty()) << "nothing is set while the delay runs";
  // The second frame uses up the 0.5 second delay and sets the start value 0. The next four frames
  // give 0.25, 0.5, 0.75 and 1, and the last adds nothing because the tween is gone.
  RunFrames(6);
  EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens().activeCount(), 0u) << "a finished tween is killed by default";
}

TEST_F(TweenSystemTest, UnscaledTweenAdvancesAtTimeScaleZeroAndScaledOneWaits) {
  float scaled = -1, unscaled = -1;
  tweens().FromTo(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  tweens().FromTo(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled(true);
  eng::Time::SetTimeScale(0.0f);
  RunFrames(2);
  // The value is 0 and not the initial -1: at time scale zero the tween still begins and sets its
  // start value, but goes no further.
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  eng::Time::SetTimeScale(2.0f);
  // At scale 2 this frame counts as 0.5 seconds for the scaled tween, taking it from 0 to 0.5, and
  // as 0.25 for the unscaled one.
  RunFrames(1);
  EXPECT_FLOAT_EQ(scaled, 0.5f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenSystemTest, GetterIsReadWhenTheTweenBeginsAfterItsDelay) {
  eng::Vector3 position(1, 1, 1);
  tweens()
      .To<eng::Vector3>([&] { return position; }, [&](eng::Vector3 v) { position = v; }, eng::Vector3(5, 1, 1), 1.0f)
      .SetEase(Ease::Linear)
      .SetDelay(0.25f);
  position = eng::Vector3(3, 1, 1);  // moved before the tween begins: it starts from here
  // One frame passes in the delay and two in the run, so x is half way from 3 to 5. Had the getter
  // been read at creation, x would be 3 here.
  RunFrames(3);
  EXPECT_EQ(position, eng::Vector3(4, 1, 1));
  RunFrames(2);
  EXPECT_EQ(position, eng::Vector3(5, 1, 1));
}

TEST_F(TweenSystemTest, ColourAndVector2TweensBlendEveryChannel) {
  eng::Color color;
  eng::Vector2 size;
  tweens()
      .FromTo(eng::Color::clear(), eng::Color(1, 0.5f, 0, 1), 1.0f, [&](eng::Color c) { color = c; })
      .SetEase(Ease::Linear);
  tweens()
      .FromTo(eng::Vector2(0, 10), eng::Vector2(10, 0), 1.0f, [&](eng::Vector2 v) { size = v; })
      .SetEase(Ease::Linear);
  // Half way, each channel is the mean of its two ends; the two size components run in opposite
  // directions and meet at 5.
  RunFrames(2);
  EXPECT_EQ(color, eng::Color(0.5f, 0.25f, 0, 0.5f));
  EXPECT_EQ(size, eng::Vector2(5, 5));
}

TEST_F(TweenSystemTest, KeptTweenIsReusableAfterCompleting) {
  float value = -1;
  int completions = 0;
  TweenHandle tween = tweens().FromTo(0.0f, 1.0f, 0.5f, [&](float v) { value = v; });
  // With auto-kill off, the finished tween stays in the system and its handle stays usable, so it
  // can run and complete again.
  tween.SetAutoKill(false).OnComplete([&] { ++completions; });
  RunFrames(2);
  ASSERT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  tween.Restart();
  // Restart sets the start value at once, without waiting for the next frame.
  EXPECT_FLOAT_EQ(value, 0.0f);
  RunFrames(2);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenSystemTest, TargetDestroyedMidTweenEndsItSilently) {
  eng::GameObject* object = eng::GameObject::Create("image");
  auto* fader = object->AddComponent<Fader>();
  int completions = 0;
  // The setter keeps a raw pointer: only the target binding keeps it from running on a dead component.
  TweenHandle tween =
      tweens().FromTo(0.0f, 1.0f, 1.0f, [fader](float v) { fader->alpha = v; }).SetTarget(fader).OnComplete([&] {
        ++completions;
      });
  RunFrames(2);
  world().DestroyImmediate(object);
  // The handle reports the tween as inactive as soon as the target is destroyed, before another
  // frame has run.
  EXPECT_FALSE(tween.IsActive());
  RunFrames(4);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens().activeCount(), 0u);
  tween.PlayForward();  // a dead handle does nothing
  EXPECT_TRUE(Errors().empty());
}

// Covers killing by handle, by target, and from inside the tween's own setter. None of these may
// run the completion, while a tween that nobody kills still finishes.
TEST_F(TweenSystemTest, KilledTweensNeverComplete) {
  eng::GameObject* object = eng::GameObject::Create("image");
  int completions = 0;
  auto count = [&] { ++completions; };
  TweenHandle byHandle = tweens().FromTo(0.0f, 1.0f, 0.5f, [](float) {}).OnComplete(count);
  tweens().FromTo(0.0f, 1.0f, 0.5f, [](float) {}).SetTarget(object).OnComplete(count);
  tweens().FromTo(0.0f, 1.0f, 0.5f, [](float) {}).SetTarget(object).OnComplete(count);
  // Declared before it is assigned because the setter captures it by reference and needs the
  // handle by the time it runs.
  TweenHandle killsItselfAtTheEnd;
  killsItselfAtTheEnd = tweens()
                            .FromTo(0.0f, 1.0f, 0.5f,
                                    [&](float v) {
                                      // Acts in the very step that reaches the end, after the
                                      // final value is passed in and before the completion would
                                      // run.
                                      if (v >= 1.0f) killsItselfAtTheEnd.Kill();
                                    })
                            .OnComplete(count);
  TweenHandle kept = tweens().FromTo(0.0f, 1.0f, 0.5f, [](float) {}).SetAutoKill(false);
  RunFrames(1);
  byHandle.Kill();
  // The result is the number of tweens killed. The one killed by handle and the kept one are not
  // bound to this object, so they do not count.
  EXPECT_EQ(tweens().KillTweensOf(*object), 2u);
  RunFrames(4);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(kept.IsComplete());
}

// Both tweens step in the same frame: the first finishes and throws, and the second must still
// reach 0.25 / 0.5 = 0.5.
TEST_F(TweenSystemTest, ThrowingCompletionIsLoggedAndOtherTweensStillStep) {
  float other = -1;
  tweens().FromTo(0.0f, 1.0f, 0.25f, [](float) {}).OnComplete([] { throw std::runtime_error("handler broke"); });
  tweens().FromTo(0.0f, 1.0f, 0.5f, [&](float v) { other = v; }).SetEase(Ease::Linear);
  RunFrames(1);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"handler broke"}));
  EXPECT_FLOAT_EQ(other, 0.5f);
  RunFrames(1);
  EXPECT_EQ(Errors().size(), 1u) << "a completion runs once even when it throws";
}

// The completion adds a tween while the system is stepping. That tween is left alone for the rest
// of the frame, so the value is still -1, and its first full frame then takes it to 0.5.
TEST_F(TweenSystemTest, TweenMadeByACompletionStartsInTheNextFrame) {
  float chained = -1;
  tweens().FromTo(0.0f, 1.0f, 0.25f, [](float) {}).OnComplete([&] {
    tweens().FromTo(0.0f, 1.0f, 0.5f, [&](float v) { chained = v; }).SetEase(Ease::Linear);
  });
  RunFrames(1);
  EXPECT_FLOAT_EQ(chained, -1.0f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(chained, 0.5f);
}

// With no time to run, the tween goes straight to its end value. The second frame is there to show
// that the completion does not run again.
TEST_F(TweenSystemTest, ZeroDurationCompletesAtItsFirstStep) {
  float value = -1;
  int completions = 0;
  tweens().FromTo(2.0f, 3.0f, 0.0f, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
  RunFrames(2);
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_EQ(completions, 1);
}

}  // namespace
