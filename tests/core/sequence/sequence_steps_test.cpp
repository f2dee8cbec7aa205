// The step building blocks advanced by hand, one advance at a time. A fresh engine per test keeps the frame
// numbers in the notes at 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sequence/async_step.h"
#include "core/sequence/async_step_group.h"
#include "core/sequence/delay_sequence_runner.h"
#include "core/sequence/parallel_runner.h"
#include "core/sequence/wait_for_second.h"
#include "core/sequence/sequence_test_support.h"
#include "support/headless_fixture.h"

namespace {

using GameLib::Sequence::AsyncStep;
using GameLib::Sequence::AsyncStepGroup;
using GameLib::Sequence::DelaySequenceRunner;
using GameLib::Sequence::ParallelRunner;
using GameLib::Sequence::WaitForSecond;
using sequencetest::Names;
using sequencetest::Noted;
using sequencetest::Share;
using sequencetest::YieldsNothing;
using sequencetest::YieldsOnce;

class StepBlocks : public testsupport::HeadlessTest {};

// Notes its start and its resumption, so that a trace shows whether the child ran completely in
// between. The child is held by the coroutine, but the trace has to outlive it.
eng::Routine Parent(eng::RoutinePtr child, Names* trace) {
  trace->push_back("parent starts");
  co_yield child;
  trace->push_back("parent resumes");
}

TEST_F(StepBlocks, AsyncStepACallbackStepRunsItsCallbackAndIsFinished) {
  int calls = 0;
  AsyncStep step([&calls] { ++calls; });
  // The callback runs within this advance, and false means that nothing is left to do, not that
  // nothing was done.
  EXPECT_FALSE(step.MoveNext());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(step.Current().IsNone());
}

TEST_F(StepBlocks, AsyncStepAYieldedRoutineIsAdvancedFromTheNextAdvanceAndItsParentOnlyAfterItFinished) {
  Names trace;
  AsyncStep step(Share(Parent(Share(Noted("child", 1, &trace)), &trace)));
  std::vector<bool> busy;
  // In order: the parent starts and yields, the child yields, the child ends, the parent resumes
  // and ends. The fourth advance already reports false, and the fifth changes nothing.
  for (int i = 0; i < 5; ++i) busy.push_back(step.MoveNext());
  EXPECT_EQ(busy, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(trace, (Names{"parent starts", "child0@0", "child end@0", "parent resumes"}));
}

TEST_F(StepBlocks, AsyncStepNestingGoesAsDeepAsTheRoutinesYield) {
  Names trace;
  auto innermost = Share(Noted("innermost", 0, &trace));
  AsyncStep step(Share(Parent(Share(Parent(innermost, &trace)), &trace)));
  // Counts only the advances that report true. Five advances do work, and the one that ends the
  // outer routine is not counted.
  int advances = 0;
  while (step.MoveNext()) ++advances;
  // outer starts, inner starts, innermost ends, inner resumes, outer resumes (the last advance reports false).
  EXPECT_EQ(advances, 4);
  EXPECT_EQ(trace,
            (Names{"parent starts", "parent starts", "innermost end@0", "parent resumes", "parent resumes"}));
}

TEST_F(StepBlocks, WaitForSecondCountsDownTheScaledFrameTimeAndReportsWhatIsLeft) {
  frameTime = 0.25f;
  // Doubles the 0.25 s frame, so each advance takes 0.5 s off the wait. From 1.0 that leaves 0.5,
  // 0 and -0.5, and the wait is over only below zero.
  eng::Time::SetTimeScale(2.0f);
  WaitForSecond wait(1.0f);
  std::vector<bool> busy;
  std::vector<double> left;
  for (int i = 0; i < 3; ++i) {
    // The wait reads the engine's frame time, so a frame has to pass before each advance by hand.
    RunFrames(1);
    busy.push_back(wait.MoveNext());
    // The fallback equals none of the expected values, so a missing number fails the comparison.
    left.push_back(wait.Current().AsNumber().value_or(99));
  }
  EXPECT_EQ(busy, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(left, (std::vector<double>{0.5, 0.0, -0.5}));
}

TEST_F(StepBlocks, DelaySequenceRunnerMakesItsRoutineAtTheFirstAdvanceAndDoesNotNestItsYields) {
  int made = 0;
  DelaySequenceRunner delay([&made] {
    ++made;
    // The inner routine would take six advances. Were it nested, the second advance below would
    // still report true; instead it resumes the outer routine, which ends.
    return Share(YieldsOnce(Share(YieldsNothing(5))));
  });
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(delay.MoveNext());
  // What the routine yielded is not passed on, so a caller has nothing here that it could nest.
  EXPECT_TRUE(delay.Current().IsNone());
  EXPECT_FALSE(delay.MoveNext());
  EXPECT_EQ(made, 1);
}

TEST_F(StepBlocks, ParallelRunnerNullMembersCountAsFinished) {
  // Null members on both sides of the real one show that they are skipped wherever they stand, and
  // only the middle one sets the length.
  ParallelRunner parallel({nullptr, Share(YieldsNothing(1)), nullptr});
  EXPECT_TRUE(parallel.MoveNext());
  EXPECT_FALSE(parallel.MoveNext());
  EXPECT_TRUE(parallel.Current().IsNone());
}

TEST_F(StepBlocks, AsyncStepGroupAdvancesOneStepPerAdvance) {
  Names trace;
  AsyncStepGroup group({std::make_shared<AsyncStep>([&trace] { trace.push_back("a"); }),
                        std::make_shared<AsyncStep>([&trace] { trace.push_back("b"); })});
  EXPECT_TRUE(group.IsRunning());
  EXPECT_TRUE(group.MoveNext());
  EXPECT_EQ(trace, (Names{"a"}));
  EXPECT_TRUE(group.IsRunning());
  // The advance that finishes the last step reports false itself, so two steps give a single true.
  EXPECT_FALSE(group.MoveNext());
  EXPECT_EQ(trace, (Names{"a", "b"}));
  EXPECT_FALSE(group.IsRunning());
  EXPECT_FALSE(group.MoveNext());
}

TEST_F(StepBlocks, AsyncStepGroupAddTakesStepsRoutinesAndCallbacks) {
  Names trace;
  AsyncStepGroup group;
  EXPECT_FALSE(group.IsRunning());
  group.Add(std::make_shared<AsyncStep>([&trace] { trace.push_back("step"); }))
      .Add(Share(Noted("routine", 1, &trace)))
      .Add([&trace] { trace.push_back("callback"); });
  // Starts at 1 to include the last advance, which reports false and ends the loop uncounted. The
  // steps take 1, 2 and 1 advances, which makes 4.
  int advances = 1;
  while (group.MoveNext()) ++advances;
  EXPECT_EQ(advances, 4);
  EXPECT_EQ(trace, (Names{"step", "routine0@0", "routine end@0", "callback"}));
}

TEST_F(StepBlocks, AsyncStepGroupAStepAppendedByARunningCallbackWaitsForTheNextAdvance) {
  Names trace;
  AsyncStepGroup group;
  group.Add([&trace, &group] {
    trace.push_back("first");
    // Adds enough steps for the group's storage to grow while one of its own callbacks is still
    // running; that callback must stay intact until it returns.
    for (int i = 0; i < 8; ++i) group.Add([&trace] { trace.push_back("appended"); });
  });
  // True because of the appended steps, though none of them runs yet. A SequenceRunner would reach
  // such a step in the same pass.
  EXPECT_TRUE(group.MoveNext());
  EXPECT_EQ(trace, (Names{"first"}));
  while (group.MoveNext()) {
  }
  // The first callback and the eight it appended, each run once.
  EXPECT_EQ(trace.size(), 9u);
}

}  // namespace
