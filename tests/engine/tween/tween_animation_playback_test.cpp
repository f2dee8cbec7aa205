// Scripts of play calls on a tween animation of alpha 0 -> 1 over one second, run at four frames a second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween_animation.h"
#include "support/headless_fixture.h"
#include "tween_probe.h"

namespace {

using eng::TweenAnimation;
using tweentest::Fader;

// One script step held as plain data, so a whole scenario fits in a table row. Fields that a kind
// does not use keep their zero defaults.
struct Op {
  enum Kind { Forward, Backward, Restart, Rewind, Pause, Goto, GotoAndPlay, Run, Expect } kind;
  float value = 0;      // Goto: seconds; Run: frames; Expect: alpha
  int completions = 0;  // Expect only
};

Op Forward() { return {Op::Forward}; }
Op Backward() { return {Op::Backward}; }
Op Restart() { return {Op::Restart}; }
Op Rewind() { return {Op::Rewind}; }
Op Pause() { return {Op::Pause}; }
Op Goto(float seconds) { return {Op::Goto, seconds}; }
Op GotoAndPlay(float seconds) { return {Op::GotoAndPlay, seconds}; }
// The frame count travels in the float field and is cast back when the step runs, which is exact
// for small whole numbers like these.
Op Run(int frames) { return {Op::Run, static_cast<float>(frames)}; }
// The arguments come in the opposite order to the fields: the count is given first, but alpha is
// stored in value.
Op Expect(int completions, float alpha) { return {Op::Expect, alpha, completions}; }

// The name becomes the test's suffix, so it must be unique in the table and hold only characters
// that GoogleTest accepts in a name.
struct PlaybackCase {
  std::string name;
  std::vector<Op> script;
};

// The fixture already brings its own test base, so the parameter comes from WithParamInterface;
// TestWithParam would add a second test base.
class TweenAnimationPlayback : public testsupport::HeadlessTest, public ::testing::WithParamInterface<PlaybackCase> {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    frameTime = 0.25f;  // exact in binary, so positions land on the quarters
  }
};

// Runs one script against a fresh object. The animation is given no target, and it drives the
// Fader on its own object. Steps are counted from 1, so a failure message points at the entry in
// the script.
TEST_P(TweenAnimationPlayback, FollowsTheScript) {
  eng::GameObject* object = eng::GameObject::Create("overlay");
  auto* fader = object->AddComponent<Fader>();
  auto* animation = object->AddComponent<TweenAnimation>();
  animation->from = eng::TweenValue::Of(0.0f);
  animation->to = eng::TweenValue::Of(1.0f);
  animation->duration = 1.0f;
  // With a linear ease over one second from 0 to 1, alpha equals the position in seconds: three
  // frames of 0.25 give 0.75.
  animation->ease = eng::Ease::Linear;
  int completions = 0;
  animation->onComplete.AddListener([&] { ++completions; });

  int step = 0;
  for (const Op& op : GetParam().script) {
    ++step;
    switch (op.kind) {
      case Op::Forward:
        animation->PlayForward();
        break;
      case Op::Backward:
        animation->PlayBackwards();
        break;
      case Op::Restart:
        animation->Restart();
        break;
      case Op::Rewind:
        animation->Rewind();
        break;
      case Op::Pause:
        animation->Pause();
        break;
      case Op::Goto:
        // The second argument says whether to play on from the new position; false leaves the
        // animation holding there.
        animation->Goto(op.value, false);
        break;
      case Op::GotoAndPlay:
        animation->Goto(op.value, true);
        break;
      case Op::Run:
        RunFrames(static_cast<int>(op.value));
        break;
      // Checks without advancing time. The count covers the whole script so far, not just the
      // steps since the previous check.
      case Op::Expect:
        EXPECT_EQ(completions, op.completions) << "completions at step " << step;
        EXPECT_FLOAT_EQ(fader->alpha, op.value) << "alpha at step " << step;
        break;
    }
  }
  // An error logged by any step fails the case, even when the values came out right.
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, TweenAnimationPlayback,
    ::testing::Values(
        PlaybackCase{"NothingPlaysUntilAsked", {Run(8), Expect(0, 0.3f)}},
        PlaybackCase{"ForwardRunTakesTheDurationAndFiresOnce",
                     {Forward(), Run(3), Expect(0, 0.75f), Run(1), Expect(1, 1.0f), Run(4), Expect(1, 1.0f)}},
        PlaybackCase{"ForwardAgainAtTheCompletedEndFiresNothing",
                     {Forward(), Run(4), Forward(), Run(4), Expect(1, 1.0f)}},
        PlaybackCase{
            "BackwardRunTakesTheDurationAndNeverFires",
            {Goto(1.0f), Backward(), Run(3), Expect(0, 0.25f), Run(1), Expect(0, 0.0f), Run(4), Expect(0, 0.0f)}},
        PlaybackCase{"BackwardAfterCompletingNeverFires", {Forward(), Run(4), Backward(), Run(8), Expect(1, 0.0f)}},
        PlaybackCase{"ForwardThenBackHalfWayThenForwardFiresOnceAtTheEnd",
                     {Forward(), Run(2), Backward(), Run(1), Expect(0, 0.25f), Forward(), Run(2), Expect(0, 0.75f),
                      Run(1), Expect(1, 1.0f), Run(4), Expect(1, 1.0f)}},
        PlaybackCase{"ForwardAgainFromTheTailOfABackwardPlayFiresAgain",
                     {Forward(), Run(4), Backward(), Run(2), Expect(1, 0.5f), Forward(), Run(1), Expect(1, 0.75f),
                      Run(1), Expect(2, 1.0f)}},
        PlaybackCase{"GotoThenPlayOn",
                     {GotoAndPlay(0.5f), Expect(0, 0.5f), Run(1), Expect(0, 0.75f), Run(1), Expect(1, 1.0f)}},
        PlaybackCase{"GotoWithoutPlayHolds", {Goto(0.5f), Expect(0, 0.5f), Run(4), Expect(0, 0.5f)}},
        PlaybackCase{"GotoPlaysOnInTheCurrentDirection",
                     {Goto(1.0f), Backward(), Run(1), GotoAndPlay(0.5f), Run(1), Expect(0, 0.25f)}},
        PlaybackCase{"GotoTheEndAndPlayFiresOnce",
                     {GotoAndPlay(1.0f), Run(1), Expect(1, 1.0f), Run(4), Expect(1, 1.0f)}},
        PlaybackCase{"RestartAfterCompletingFiresAgain",
                     {Forward(), Run(4), Restart(), Expect(1, 0.0f), Run(4), Expect(2, 1.0f)}},
        PlaybackCase{"RewindHoldsAtTheStartThenForwardFiresAgain",
                     {Forward(), Run(4), Rewind(), Run(2), Expect(1, 0.0f), Forward(), Run(4), Expect(2, 1.0f)}},
        PlaybackCase{"PauseHoldsAndForwardResumes",
                     {Forward(), Run(2), Pause(), Run(4), Expect(0, 0.5f), Forward(), Run(2), Expect(1, 1.0f)}}),
    [](const ::testing::TestParamInfo<PlaybackCase>& info) { return info.param.name; });

}  // namespace
