// The components and runners that move things along curve sources.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/asset_loader.h"
#include "engine/scene/asset_test_fixture.h"
#include "support/headless_fixture.h"
#include "util/util_types.h"
#include "util/tweener/game_tweener_path.h"
#include "util/tweener/game_tweener_position.h"
#include "util/tweener/vector_tweener.h"

namespace GameLib::Tweener {
namespace {

// With this source the value equals the elapsed share of the run, so the expected positions can be
// worked out by hand.
GameTweener Linear() {
  GameTweener source;
  source.curveType = GameTweener::CurveType::EasingTweener;
  source.easing = EaseTweenerType::Linear;
  return source;
}

class TweenerMovers : public testsupport::HeadlessTest {
 protected:
  // The mover starts at the origin and covers 8 units in x, which is 2 per quarter-second frame
  // when the run lasts one second.
  void SetUp() override {
    frameTime = 0.25f;
    HeadlessTest::SetUp();
    mover = eng::GameObject::Create("mover")->AddComponent<GameTweenerPosition>();
    mover->gameTweener = Linear();
    mover->endPos = {8, 4, 0};
  }

  // Reads x after each single frame, so entry i is the position after i + 1 frames. The run goes
  // on between calls, as nothing is reset here.
  std::vector<float> XsOver(int frames) {
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      xs.push_back(mover->transform()->position().x);
    }
    return xs;
  }

  GameTweenerPosition* mover = nullptr;
};

TEST_F(TweenerMovers, PositionGoesForwardThenStops) {
  mover->StartForward();
  // The fifth frame repeats 8: the mover stays at its end once the run is over.
  EXPECT_EQ(XsOver(5), (std::vector<float>{2, 4, 6, 8, 8}));
  EXPECT_FALSE(mover->isPlaying());
}

TEST_F(TweenerMovers, PositionGoingBackwardStartsAtTheEndAndReturnsToTheCapturedStart) {
  mover->transform()->SetPosition({4, 0, 0});
  mover->StartBackward();
  // The run goes from 8 back to the 4 captured at the start, so the first frame gives 8 − 4 · 0.25
  // = 7.
  EXPECT_EQ(XsOver(4), (std::vector<float>{7, 6, 5, 4}));
  EXPECT_FALSE(mover->isPlaying());
}

TEST_F(TweenerMovers, PositionWaitsOutItsDelayAndTakesAFreshStartEachRun) {
  mover->delay = 0.5f;
  mover->duration = 0.5f;
  mover->StartForward();
  // Two frames pass in the delay, then the half-second run takes two more.
  EXPECT_EQ(XsOver(4), (std::vector<float>{0, 0, 4, 8}));
  mover->endPos = {0, 0, 0};
  mover->StartForward();
  // The second run starts from 8, where the first one ended, and not from the original 0.
  EXPECT_EQ(XsOver(4), (std::vector<float>{8, 8, 4, 0}));
}

TEST_F(TweenerMovers, PositionWithANonPositiveDurationArrivesAtOnce) {
  mover->duration = 0.0f;
  mover->StartForward();
  // A single frame is enough, and no division by the duration may spoil the position.
  EXPECT_EQ(XsOver(1), (std::vector<float>{8}));
  EXPECT_FALSE(mover->isPlaying());
}

// Each physics step advances the run by the whole unscaled frame time, as the game always did.
TEST_F(TweenerMovers, PositionInPhysicsStepsAdvancesByTheUnscaledFrameTime) {
  eng::Time::SetTimeScale(0.5f);  // 0.125 s of physics per frame: six steps of 0.02 s
  mover->updateType = UpdateType::FixUpdate;
  mover->StartForward();
  // Six steps of 0.25 s add up to 1.5 s and finish the run. Counting 0.02 s per step would leave x
  // near 1.
  RunFrames(1);
  EXPECT_EQ(mover->transform()->position().x, 8.0f);
  EXPECT_FALSE(mover->isPlaying());
}

// The path starts at the mover's own place, so the target leaves 100 and is at 8 · 0.5 = 4 after
// two frames, while the mover itself stays put.
TEST_F(TweenerMovers, PositionMovesTheOverrideTargetFromItsOwnObjectsPlace) {
  eng::GameObject* other = eng::GameObject::Create("other");
  other->transform()->SetPosition({100, 0, 0});
  mover->overrideObj = true;
  mover->target = other;
  mover->StartForward();
  RunFrames(2);
  EXPECT_EQ(other->transform()->position().x, 4.0f);
  EXPECT_EQ(mover->transform()->position().x, 0.0f);
}

TEST_F(TweenerMovers, VectorTweenerYieldsFromThenStepsThenExactlyTo) {
  RunFrames(1);  // the frame time is read from the engine
  Tweener tweener;
  int called = 0;
  // A null easing function is accepted and gives even steps, here 2 · 0.25 = 0.5 in y per frame.
  tweener.easeFromTo({0, 0, 0}, {1, 2, 3}, 1.0f, nullptr, [&] { ++called; });
  std::vector<float> ys;
  for (int i = 0; i < 6; ++i) {
    // Updating before the frame runs makes the first reading the start value. The sixth update
    // comes after the end and must neither move the value nor call back again.
    tweener.update(true);
    ys.push_back(tweener.progression().y);
    RunFrames(1);
  }
  EXPECT_EQ(ys, (std::vector<float>{0, 0.5f, 1, 1.5f, 2, 2}));
  EXPECT_EQ(called, 1);
  EXPECT_EQ(tweener.progressPct(), 1.0f);
}

TEST_F(TweenerMovers, VectorTweenerIntoA2DPointCallsBackWhenItFinishes) {
  RunFrames(1);
  Tweener tweener;
  int called = 0;
  tweener.easeFromTo({0, 0, 0}, {4, 4, 0}, 0.25f, Easing::QuadEaseIn, [&] { ++called; });
  eng::Vector2 point;
  // This first update only yields the start; the second, one frame later, covers the whole 0.25 s
  // and finishes the run.
  tweener.update(point);
  RunFrames(1);
  tweener.update(point);
  EXPECT_EQ(point, eng::Vector2(4, 4));
  EXPECT_EQ(called, 1);
}

TEST_F(TweenerMovers, ExampleTweensItsLocalPositionAndSaysSo) {
  auto* example = eng::GameObject::Create("example")->AddComponent<::Example>();
  example->startTweenTo({2, 0, 0});
  // More frames than the tween needs, so that both its halfway message and its completion message
  // are in the log.
  RunFrames(7);
  EXPECT_EQ(example->transform()->localPosition(), eng::Vector3(2, 0, 0));
  EXPECT_TRUE(Logged("Tween Completed"));
  EXPECT_TRUE(Logged("Progression Percentage: 0.5"));
}

TEST(TweenerRunners, PathRunnerShiftsSidewaysByThePathValue) {
  GameTweenerPath path;
  path.pathTweener.curveType = GameTweener::CurveType::EasingTweener;
  path.pathTweener.easing = EaseTweenerType::Linear;
  TweenerPathRunner runner(&path);
  runner.Init({0, 0, 0}, {10, 0, 0}, 2.0f);
  runner.Tick(1.0f);
  // Half the time gives 5 along the line and 0.5 · 10 = 5 to its left, so the sideways shift is
  // scaled by the distance between the ends.
  EXPECT_EQ(runner.Position(), eng::Vector3(5, 5, 0));
  EXPECT_EQ(runner.LookAtPoint(), eng::Vector3(6, 6, 0));
  runner.ReverseCurve = true;
  // The time becomes 1 + 2 = 3 s, which wraps at the 2 s duration to 1 s. Only the sign of the
  // shift differs from before.
  runner.Tick(2.0f);  // wraps to the same time
  EXPECT_EQ(runner.Position(), eng::Vector3(5, -5, 0));
}

class TweenerPathAsset : public scenetest::AssetTest {};

TEST_F(TweenerPathAsset, LoadsByAddressAndDrivesARunner) {
  RegisterUtilTypes();
  WriteAsset("paths/arc.json", R"({"$type": "GameTweenerPath", "customSpeed": true,
      "distanceTweener": {"curveType": "EasingTweener", "easing": "QuadEaseIn"},
      "pathTweener": {"curveType": "KeyframedCurve", "curve": {"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]}}})");
  WriteCatalog({{"paths/arc", "paths/arc.json"}});
  const auto& path = eng::AssetLoader::LoadShared<GameTweenerPath>("paths/arc");
  // x is the distance value, 0.5² = 0.25, and y is the path value, 0.5 by the symmetry of a curve
  // with flat ends.
  EXPECT_EQ(path.Evaluate(0.5f), eng::Vector2(0.25f, 0.5f));
  TweenerPathRunner runner(&path);
  runner.Init({0, 0, 0}, {0, 4, 0}, 1.0f);
  runner.Tick(0.5f);
  // Travel is along +y, so 0.25 · 4 = 1 is the way covered, and the shift of 0.5 · 4 = 2 to the
  // left points to −x.
  EXPECT_EQ(runner.Position(), eng::Vector3(-2, 1, 0));
  EXPECT_TRUE(Errors().empty());
}

// With no duration to divide by, the elapsed share counts as 1. The path runner stands at the end
// plus its full shift, and the round runner has turned its whole 90 degrees plus 45 for the curve.
TEST(TweenerRunners, ANonPositiveDurationHoldsBothRunnersAtTheEnd) {
  GameTweenerPath path;
  path.pathTweener = Linear();
  TweenerPathRunner runner(&path);
  runner.Init({0, 0, 0}, {10, 0, 0}, 0.0f);
  runner.Tick(0.5f);
  EXPECT_EQ(runner.Position(), eng::Vector3(10, 10, 0));
  TweenerRoundRunner round(&path);
  round.Init({0, 1}, 90.0f, 0.0f);
  round.Tick(0.5f);
  EXPECT_FLOAT_EQ(round.Rotation(), 135.0f);
}

// The rotation is the turn made so far plus a lean from the curve, which is 45 degrees for the 90
// degree sweep and −90 for the −180 degree one. ReverseCurve flips the sign of the lean alone.
TEST(TweenerRunners, RoundRunnerHeadsClockwiseFromUp) {
  GameTweenerPath path;
  path.pathTweener = Linear();
  TweenerRoundRunner round(&path);
  round.Init({0, 1}, 90.0f, 4.0f);
  round.Tick(1.0f);  // t = 0.25: 22.5 + 45 degrees clockwise of +y
  EXPECT_NEAR(round.Rotation(), 67.5f, 1e-4);
  round.ReverseCurve = true;
  // Ticks add up: 1 s and 2 s are three quarters of the 4 s duration.
  round.Tick(2.0f);  // t = 0.75: 67.5 − 45
  EXPECT_NEAR(round.Rotation(), 22.5f, 1e-4);
  round.ReverseCurve = false;
  // A new Init sets the time back to zero, so the next tick is again a quarter of the run.
  round.Init({0, 1}, -180.0f, 4.0f);
  round.Tick(1.0f);  // −45 − 90 = −135: heading 225
  // −135 and 225 are the same heading; the result is given as the positive one.
  EXPECT_NEAR(round.Rotation(), 225.0f, 1e-4);
}

}  // namespace
}  // namespace GameLib::Tweener
