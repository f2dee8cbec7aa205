#include "core/update/main_ienumator_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/update/enumator_container.h"
#include "core/update/time_waits.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/time.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"

namespace {

using GameLib::IenumatorRunner::EnumatorContainer;
using GameLib::IenumatorRunner::MainIenumatorRunner;
using GameLib::IenumatorRunner::RealTimeWait;
using GameLib::IenumatorRunner::ScaledTimeWait;
using Names = std::vector<std::string>;

MainIenumatorRunner& Runner() { return *MainIenumatorRunner::Instance(); }

void Note(Names* trace, const std::string& what) {
  trace->push_back(what + "@" + std::to_string(eng::Time::frameCount()));
}

// Notes each of its advances; yields nothing `yields` times, then ends.
eng::Routine Steps(std::string name, int yields, Names* trace) {
  for (int i = 0; i < yields; ++i) {
    Note(trace, name + std::to_string(i));
    co_yield nullptr;
  }
  Note(trace, name + " end");
}

eng::Routine YieldsChild(std::string name, eng::RoutinePtr child, Names* trace) {
  Note(trace, name + " yields");
  co_yield child;
  Note(trace, name + " end");
}

eng::Routine YieldsValues(Names* trace) {
  Note(trace, "number");
  co_yield 1.5;
  Note(trace, "none");
  co_yield nullptr;
  Note(trace, "value");
  co_yield eng::YieldValue::Of(std::string("not a routine"));
  Note(trace, "end");
}

// Pushes another routine during its last advance.
eng::Routine PushesThenEnds(eng::RoutinePtr pushed, Names* trace) {
  Note(trace, "pusher");
  Runner().AddEnumator(std::move(pushed));
  co_return;
}

// Empties the stack and pushes another routine during its last advance.
eng::Routine ClearsThenEnds(eng::RoutinePtr pushed, Names* trace) {
  Note(trace, "clearer");
  Runner().Clear();
  Runner().AddEnumator(std::move(pushed));
  co_return;
}

eng::RoutinePtr Share(eng::Routine routine) { return eng::MakeShared(std::move(routine)); }

class StackRunnerTest : public testsupport::HeadlessTest {
 protected:
  // Runs one frame and returns the stack size after it.
  int Frame() {
    RunFrames(1);
    return Runner().ProcessCount();
  }

  Names trace;
};

TEST_F(StackRunnerTest, AYieldedRoutineRunsOnTopAndItsParentResumesTheStepAfterItFinished) {
  Runner().AddEnumator(Share(YieldsChild("A", Share(Steps("B", 0, &trace)), &trace)));
  Runner().StartProcess();
  EXPECT_EQ(Frame(), 2);
  EXPECT_EQ(Frame(), 1);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(trace, (Names{"A yields@1", "B end@2", "A end@3"}));
}

TEST_F(StackRunnerTest, NumbersNothingAndOtherValuesAreOneStepEach) {
  Runner().AddEnumator(Share(YieldsValues(&trace)));
  Runner().StartProcess();
  RunFrames(5);
  EXPECT_EQ(trace, (Names{"number@1", "none@2", "value@3", "end@4"}));
  EXPECT_EQ(Runner().ProcessCount(), 0);
}

TEST_F(StackRunnerTest, ASequenceRunsItsRoutinesOneAfterAnotherEachToItsEnd) {
  Runner().StartSequence();
  Runner().AddEnumator(Share(Steps("A", 1, &trace)));
  Runner().AddEnumator(Share(Steps("B", 0, &trace)));
  Runner().EndSequence();
  EXPECT_EQ(Runner().ProcessCount(), 1) << "the container is pushed once";
  Runner().StartProcess();
  // container yields A; A0; A end; container yields B; B end; container ends.
  const std::vector<int> counts{Frame(), Frame(), Frame(), Frame(), Frame(), Frame()};
  EXPECT_EQ(counts, (std::vector<int>{2, 2, 1, 2, 1, 0}));
  EXPECT_EQ(trace, (Names{"A0@2", "A end@3", "B end@5"}));
}

TEST_F(StackRunnerTest, ARoutinePushedDuringTheLastAdvanceOfAnotherStaysWhenThatOneIsRemoved) {
  Runner().AddEnumator(Share(PushesThenEnds(Share(Steps("X", 0, &trace)), &trace)));
  Runner().Update();
  EXPECT_EQ(Runner().ProcessCount(), 1);
  Runner().Update();
  EXPECT_EQ(Runner().ProcessCount(), 0);
  EXPECT_EQ(trace, (Names{"pusher@0", "X end@0"}));
}

TEST_F(StackRunnerTest, NothingIsRemovedWhenTheStackShrankDuringTheAdvance) {
  Runner().AddEnumator(Share(Steps("below", 0, &trace)));
  Runner().AddEnumator(Share(ClearsThenEnds(Share(Steps("R", 0, &trace)), &trace)));
  Runner().Update();
  ASSERT_EQ(Runner().ProcessCount(), 1);
  Runner().Update();
  EXPECT_EQ(trace, (Names{"clearer@0", "R end@0"})) << "the routine pushed after the clear survives";
  EXPECT_EQ(Runner().ProcessCount(), 0);
}

TEST_F(StackRunnerTest, ClearEmptiesTheStackButLeavesAnOpenSequenceOpen) {
  Runner().StartSequence();
  Runner().AddEnumator(Share(Steps("A", 0, &trace)));
  Runner().Clear();
  EXPECT_EQ(Runner().ProcessCount(), 0);
  Runner().AddEnumator(Share(Steps("B", 0, &trace)));
  Runner().EndSequence();
  EXPECT_EQ(Runner().ProcessCount(), 1);
  for (int i = 0; i < 6; ++i) Runner().Update();
  EXPECT_EQ(trace, (Names{"A end@0", "B end@0"}));
  EXPECT_EQ(Runner().ProcessCount(), 0);
}

TEST_F(StackRunnerTest, RunsOneStepPerFrameOnlyBetweenStartAndStop) {
  Runner().AddEnumator(Share(Steps("A", 4, &trace)));
  RunFrames(1);
  EXPECT_TRUE(trace.empty()) << "not started";
  Runner().StartProcess();
  Runner().StartProcess();
  RunFrames(2);
  Runner().StopPorcess();
  RunFrames(2);
  Runner().StartProcess();
  RunFrames(1);
  EXPECT_EQ(trace, (Names{"A0@2", "A1@3", "A2@6"}));
}

TEST_F(StackRunnerTest, ANullRoutineIsIgnored) {
  Runner().AddEnumator(nullptr);
  EXPECT_EQ(Runner().ProcessCount(), 0);
}

TEST_F(StackRunnerTest, ResetHooksGiveAFreshRunner) {
  Runner().AddEnumator(Share(Steps("A", 1, &trace)));
  Runner().StartSequence();
  eng::RunResetHooks();
  EXPECT_EQ(Runner().ProcessCount(), 0);
  Runner().AddEnumator(Share(Steps("B", 0, &trace)));
  EXPECT_EQ(Runner().ProcessCount(), 1) << "no sequence is open any more";
  Runner().Update();
  EXPECT_EQ(Runner().ProcessCount(), 0);
}

TEST(EnumatorContainer, YieldsItsRoutinesInOrderThenNothing) {
  auto a = eng::MakeShared(Steps("a", 0, nullptr));
  auto b = eng::MakeShared(Steps("b", 0, nullptr));
  auto c = eng::MakeShared(Steps("c", 0, nullptr));
  EnumatorContainer container({a, b});
  container.Add(c);
  EXPECT_TRUE(container.Current().IsNone());
  std::vector<eng::RoutinePtr> seen;
  while (container.MoveNext()) seen.push_back(container.Current().AsRoutine());
  EXPECT_EQ(seen, (std::vector<eng::RoutinePtr>{a, b, c}));
  EXPECT_TRUE(container.Current().IsNone());
  EXPECT_FALSE(container.MoveNext());
}

struct WaitCase {
  const char* label;
  bool realTime;
  float seconds;
  float timeScale;
  float frameTime;
  int advances;  // the advance that reports finished
};

class TimeWait : public testsupport::HeadlessTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(TimeWait, FinishesOnceNoMoreThanZeroRemains) {
  const WaitCase& c = GetParam();
  eng::Time::SetTimeScale(c.timeScale);
  frameTime = c.frameTime;
  std::unique_ptr<eng::IRoutine> wait;
  if (c.realTime) wait = std::make_unique<RealTimeWait>(c.seconds);
  else wait = std::make_unique<ScaledTimeWait>(c.seconds);
  int advances = 0;
  bool busy = true;
  while (busy && advances < 100) {
    RunFrames(1);
    ++advances;
    busy = wait->MoveNext();
    EXPECT_TRUE(wait->Current().IsNone());
  }
  EXPECT_EQ(advances, c.advances) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    StackRunner, TimeWait,
    testing::Values(WaitCase{"scaled, 0.1 s in 0.05 s frames", false, 0.1f, 1.0f, 0.05f, 2},
                    WaitCase{"scaled, at half speed", false, 0.5f, 0.5f, 0.25f, 4},
                    WaitCase{"real time ignores the time scale", true, 0.5f, 0.5f, 0.25f, 2},
                    WaitCase{"real time while paused", true, 0.1f, 0.0f, 0.05f, 2},
                    WaitCase{"scaled, no time to wait", false, 0.0f, 1.0f, 0.05f, 1}),
    testsupport::CaseName());

}  // namespace
