// The engine's stage timer: told every timed stage of a frame once, in the order the frame runs them, with the time
// the stage's work took; the physics stage covers every physics step of the frame; no timer, no calls.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/time.h"

namespace {

using eng::TimedStage;
using Duration = std::chrono::steady_clock::duration;

class EngineStageTimer : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunResetHooks();
    eng::Time::SetFixedDeltaTime(0.02f);
    engine.SetStageTimer([this](TimedStage stage, Duration took) { told.emplace_back(stage, took); });
  }
  void TearDown() override { eng::RunResetHooks(); }

  std::vector<TimedStage> Stages() const {
    std::vector<TimedStage> stages;
    for (const auto& [stage, took] : told) stages.push_back(stage);
    return stages;
  }
  Duration Total(TimedStage stage) const {
    Duration sum{};
    for (const auto& [s, took] : told) {
      if (s == stage) sum += took;
    }
    return sum;
  }

  eng::Engine engine;
  std::vector<std::pair<TimedStage, Duration>> told;
};

const std::vector<TimedStage> kOneFrame = {TimedStage::Input,  TimedStage::Physics, TimedStage::Update,
                                           TimedStage::LateUpdate, TimedStage::Camera, TimedStage::UI,
                                           TimedStage::Draw};

TEST_F(EngineStageTimer, TellsEachStageOncePerFrameInOrderEvenWithSeveralOrNoPhysicsSteps) {
  engine.Step(0.04f);  // two physics steps
  engine.Step(0.0f);   // none
  std::vector<TimedStage> twoFrames = kOneFrame;
  twoFrames.insert(twoFrames.end(), kOneFrame.begin(), kOneFrame.end());
  EXPECT_EQ(Stages(), twoFrames);
}

TEST_F(EngineStageTimer, AStageIsToldTheTimeItsOwnWorkTook) {
  constexpr auto kPause = std::chrono::milliseconds(3);
  engine.AddStageHook(eng::Stage::PhysicsStep, [&] { std::this_thread::sleep_for(kPause); });
  engine.AddStageHook(eng::Stage::Layout, [&] { std::this_thread::sleep_for(kPause); });
  engine.Step(0.04f);
  EXPECT_GE(Total(TimedStage::Physics), 2 * kPause) << "both physics steps of the frame";
  EXPECT_GE(Total(TimedStage::UI), kPause);
}

TEST_F(EngineStageTimer, AnEmptyTimerIsNeverCalled) {
  engine.SetStageTimer({});
  engine.Step(0.02f);
  EXPECT_TRUE(told.empty());
}

}  // namespace
