/*
 * Checks in which frame, and in which order, the steps of a sequence run. SequenceManager and
 * SequenceRunner build chains from callbacks, routines, waits, factories, parallel groups and
 * other runners. A started runner is registered for frame updates; in each pass it works from its
 * head step onwards until a step is unfinished, and it unregisters once empty. Newer registrations
 * are visited before older ones, which decides what runners see of each other within a frame. Most
 * tests note a name with its frame number, as in "b@6", and compare the whole trace.
 */
#include "core/sequence/sequence_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/sequence/sequence_manager.h"
#include "core/sequence/trigger_runner.h"
#include "core/update/update_manager.h"
#include "engine/core/game_object.h"
#include "core/sequence/sequence_test_support.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"

namespace {

using GameLib::Sequence::SequenceManager;
using GameLib::Sequence::SequenceRunner;
using GameLib::Sequence::StepCallback;
using sequencetest::Finishes;
using sequencetest::Names;
using sequencetest::Note;
using sequencetest::Noted;
using sequencetest::Share;
using sequencetest::YieldsNothing;
using sequencetest::YieldsOnce;

class SequenceTest : public testsupport::HeadlessTest {
 protected:
  StepCallback Record(std::string name) {
    // The name is copied into the callback, but the trace is reached through the fixture, so the
    // callback must not run after the test has ended.
    return [this, name] { Note(&trace, name); };
  }

  Names trace;
};

TEST_F(SequenceTest, AChainOfCallbacksRunsWholeInTheFirstPassThenTheRunnerUnregisters) {
  auto runner = SequenceManager::Sequence(Record("a"));
  // Given an existing runner, Sequence only appends to it and returns the same one. The form
  // without a runner makes a new one and starts it.
  SequenceManager::Sequence(runner, Record("b"));
  EXPECT_EQ(SequenceManager::Sequence(runner, Record("c")), runner);
  EXPECT_EQ(GameLib::UpdateManager::Instance()->gameObject()->name(), "SingletonMono.UpdateManager");
  EXPECT_TRUE(trace.empty()) << "nothing runs inside the call that builds the chain";
  RunFrames(2);
  EXPECT_EQ(trace, (Names{"a@1", "b@1", "c@1"}));
  EXPECT_FALSE(runner->IsBusy());

  // The runner unregistered when it became empty, so this step waits until Start is called.
  SequenceManager::Sequence(runner, Record("added later"));
  RunFrames(2);
  EXPECT_EQ(trace.size(), 3u) << "appending does not start an emptied runner";
  runner->Start();
  RunFrames(1);
  // Four frames have passed before Start, which puts the step in frame 5.
  EXPECT_EQ(trace.back(), "added later@5");
}

TEST_F(SequenceTest, AStepAppendedByARunningCallbackIsReachedInTheSameLoop) {
  auto runner = std::make_shared<SequenceRunner>();
  // The callback holds a raw pointer because a shared one, stored in the runner's own step, would
  // make the runner keep itself alive.
  runner->Add([this, raw = runner.get()] {
    Note(&trace, "first");
    raw->Add(Record("appended"));
  });
  runner->Start();
  RunFrames(1);
  EXPECT_EQ(trace, (Names{"first@1", "appended@1"}));
}

TEST_F(SequenceTest, TheStaticFormsStartNewRunners) {
  auto callback = SequenceRunner::Sequence(Record("callback"));
  auto routine = SequenceRunner::Sequence(Share(Noted("routine", 0, &trace)));
  auto factory = SequenceRunner::Sequence([this] { return Share(Noted("factory", 0, &trace)); });
  // A wait leaves no note, so five runners give only four trace entries. That it ended shows in
  // IsBusy.
  auto wait = SequenceRunner::WaitSeconds(0.0f);
  auto parallel = SequenceRunner::Parallel({Share(Noted("parallel", 0, &trace))});
  for (const auto& runner : {callback, routine, factory, wait, parallel}) EXPECT_TRUE(runner->IsBusy());
  RunFrames(1);
  // The newest registration runs first.
  EXPECT_EQ(trace, (Names{"parallel end@1", "factory end@1", "routine end@1", "callback@1"}));
  for (const auto& runner : {callback, routine, factory, wait, parallel}) EXPECT_FALSE(runner->IsBusy());
}

// ---------------------------------------------------------------- frame timing of one step

struct TimingCase {
  const char* label;
  // Puts the step under test between the two noted callbacks.
  std::function<void(SequenceRunner&)> addStep;
  long long nextStepFrame;  // the frame in which the step after it runs
};

class StepTiming : public testsupport::HeadlessTest, public testing::WithParamInterface<TimingCase> {};

// Frames of 0.25 s keep the wait arithmetic exact.
TEST_P(StepTiming, TheFollowingStepRunsInTheFrameTheStepFinishes) {
  const TimingCase& c = GetParam();
  frameTime = 0.25f;
  Names trace;
  auto runner = SequenceManager::Sequence([&trace] { Note(&trace, "first"); });
  c.addStep(*runner);
  SequenceManager::Sequence(runner, [&trace] { Note(&trace, "next"); });
  // Steps finished in the first pass let "next" run in frame 1, and each frame in which the step
  // stays unfinished moves it one later. Eight frames leave room beyond the latest expected one,
  // 4.
  RunFrames(8);
  EXPECT_EQ(trace, (Names{"first@1", "next@" + std::to_string(c.nextStepFrame)})) << c.label;
  EXPECT_FALSE(runner->IsBusy());
}

// With 0 the condition holds at the first look. With 3 it fails in frames 1 and 2 and ends in
// frame 3.
std::shared_ptr<eng::ConditionWait> TrueFromFrame(long long frame) {
  return std::make_shared<eng::ConditionWait>([frame] { return eng::Time::frameCount() >= frame; });
}

using GameLib::Sequence::RoutineFactory;

// A wait subtracts the frame time and ends only below zero: 0.5 s leaves 0.25, 0 and -0.25, so it
// ends in frame 3. A yielded routine is first advanced in the following frame, and its parent
// resumes one frame after it ended. With a child that finishes at once, frame 1 yields, frame 2
// ends the child and frame 3 ends the parent; a child that yields once makes that 4. A factory's
// routine is not nested: its yields cost one frame each, whatever they carry, which gives 2.
INSTANTIATE_TEST_SUITE_P(
    Sequence, StepTiming,
    testing::Values(
        TimingCase{"callback", [](SequenceRunner& r) { r.Add([] {}); }, 1},
        TimingCase{"empty callback", [](SequenceRunner& r) { r.Add(StepCallback()); }, 1},
        TimingCase{"condition wait that holds", [](SequenceRunner& r) { r.Add(TrueFromFrame(0)); }, 1},
        TimingCase{"condition wait that holds from frame 3", [](SequenceRunner& r) { r.Add(TrueFromFrame(3)); }, 3},
        TimingCase{"wait of 0 s", [](SequenceRunner& r) { SequenceManager::WaitSeconds(r.shared_from_this(), 0); }, 1},
        TimingCase{"wait of -1 s",
                   [](SequenceRunner& r) { SequenceManager::WaitSeconds(r.shared_from_this(), -1); }, 1},
        TimingCase{"wait of 0.25 s: 0 left still waits",
                   [](SequenceRunner& r) { SequenceManager::WaitSeconds(r.shared_from_this(), 0.25f); }, 2},
        TimingCase{"wait of 0.5 s",
                   [](SequenceRunner& r) { SequenceManager::WaitSeconds(r.shared_from_this(), 0.5f); }, 3},
        TimingCase{"factory returning nothing", [](SequenceRunner& r) { r.Add([] { return eng::RoutinePtr(); }); }, 1},
        TimingCase{"empty factory", [](SequenceRunner& r) { r.Add(RoutineFactory()); }, 1},
        TimingCase{"null routine", [](SequenceRunner& r) { r.Add(eng::RoutinePtr()); }, 1},
        TimingCase{"routine that finishes at once", [](SequenceRunner& r) { r.Add(Share(Finishes())); }, 1},
        TimingCase{"routine yielding nothing", [](SequenceRunner& r) { r.Add(Share(YieldsOnce(nullptr))); }, 2},
        TimingCase{"routine yielding a number", [](SequenceRunner& r) { r.Add(Share(YieldsOnce(2.5))); }, 2},
        TimingCase{"routine yielding a value that is not a routine",
                   [](SequenceRunner& r) { r.Add(Share(YieldsOnce(eng::YieldValue::Of(std::string("asset"))))); },
                   2},
        TimingCase{"routine yielding a routine that finishes at once",
                   [](SequenceRunner& r) { r.Add(Share(YieldsOnce(Share(Finishes())))); }, 3},
        TimingCase{"routine yielding a routine of two frames",
                   [](SequenceRunner& r) { r.Add(Share(YieldsOnce(Share(YieldsNothing(1))))); }, 4},
        TimingCase{"routine yielding a condition wait that holds",
                   [](SequenceRunner& r) { r.Add(Share(YieldsOnce(TrueFromFrame(0)))); }, 3},
        TimingCase{"routine yielding a condition wait that holds from frame 3",
                   [](SequenceRunner& r) { r.Add(Share(YieldsOnce(TrueFromFrame(3)))); }, 4},
        TimingCase{"routine yielding an empty runner",
                   [](SequenceRunner& r) { r.Add(Share(YieldsOnce(std::make_shared<SequenceRunner>()))); }, 3},
        TimingCase{"factory whose routine yields a routine of three frames: not nested",
                   [](SequenceRunner& r) { r.Add([] { return Share(YieldsOnce(Share(YieldsNothing(2)))); }); }, 2},
        TimingCase{"factory returning a condition wait that holds from frame 3",
                   [](SequenceRunner& r) { r.Add([] { return TrueFromFrame(3); }); }, 3},
        TimingCase{"parallel over nothing",
                   [](SequenceRunner& r) { SequenceManager::Parallel(r.shared_from_this(), {}); }, 1},
        TimingCase{"parallel finishing at the first, second and third advance",
                   [](SequenceRunner& r) {
                     // The members need one, two and three advances, and the group is finished
                     // with its slowest member, in frame 3.
                     SequenceManager::Parallel(r.shared_from_this(),
                                               {Share(Finishes()), Share(YieldsNothing(1)), Share(YieldsNothing(2))});
                   },
                   3},
        TimingCase{"trigger already triggered",
                   [](SequenceRunner& r) {
                     auto trigger = std::make_shared<GameLib::Sequence::TriggerRunner<>>();
                     // Triggered before the runner ever looks at it, so the step is finished at
                     // the first look and costs no frame.
                     trigger->Triggered();
                     r.Add(trigger);
                   },
                   1}),
    testsupport::CaseName());

// ---------------------------------------------------------------- runners waiting for runners

TEST_F(SequenceTest, AddingARunnerToItselfAddsNothing) {
  auto runner = std::make_shared<SequenceRunner>();
  // A runner waiting for itself could never become empty, so the request is dropped and the runner
  // is returned for chaining as usual.
  EXPECT_EQ(&runner->Add(runner), runner.get());
  // The same through the routine overload, where the runner arrives as a pointer to its base type
  // and must still be recognised.
  EXPECT_EQ(SequenceManager::Sequence(runner, eng::RoutinePtr(runner)), runner);
  EXPECT_FALSE(runner->IsBusy());
}

struct WaitForRunnerCase {
  const char* label;
  // Decides which of the two registers last and is therefore visited first in each pass.
  bool waiterIsNewer;
  long long resumeFrame;
};

class WaitForRunner : public testsupport::HeadlessTest, public testing::WithParamInterface<WaitForRunnerCase> {};

// A runner sees another in the state its own turn finds it: the newer one walks first.
TEST_P(WaitForRunner, AStepOverAnotherRunnerWaitsUntilThatOneIsEmpty) {
  const WaitForRunnerCase& c = GetParam();
  frameTime = 0.25f;
  Names trace;
  auto awaited = std::make_shared<SequenceRunner>();
  // Appending does not start the runner, so the branches below are free to choose the order of
  // registration. At 0.25 s a frame the wait ends in frame 3.
  SequenceManager::WaitSeconds(awaited, 0.5f);
  SequenceManager::Sequence(awaited, [&trace] { Note(&trace, "awaited done"); });
  std::shared_ptr<SequenceRunner> waiter;
  // A newer waiter looks in frame 3 before the awaited runner has emptied itself, finds it busy
  // and goes on in frame 4. An older waiter looks after it in the same pass and goes on in frame
  // 3.
  if (c.waiterIsNewer) {
    awaited->Start();
    waiter = SequenceManager::Sequence(eng::RoutinePtr(awaited));
  } else {
    // This form starts the waiter at once, so starting the awaited runner afterwards makes that
    // one the newer.
    waiter = SequenceManager::Sequence(eng::RoutinePtr(awaited));
    awaited->Start();
  }
  SequenceManager::Sequence(waiter, [&trace] { Note(&trace, "waiter goes on"); });
  RunFrames(6);
  EXPECT_EQ(trace, (Names{"awaited done@3", "waiter goes on@" + std::to_string(c.resumeFrame)})) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Sequence, WaitForRunner,
                         testing::Values(WaitForRunnerCase{"waiter walks first", true, 4},
                                         WaitForRunnerCase{"awaited walks first", false, 3}),
                         testsupport::CaseName());

TEST_F(SequenceTest, ARunnerThatWasNeverStartedKeepsItsWaiterWaiting) {
  auto idle = std::make_shared<SequenceRunner>();
  idle->Add(Record("idle step"));
  // Waiting for a runner does not start it. The idle one still holds a step and so reports busy in
  // every frame until Start is called on it.
  auto waiter = SequenceManager::Sequence(Share(YieldsOnce(idle)));
  SequenceManager::Sequence(waiter, Record("waiter goes on"));
  RunFrames(10);
  EXPECT_TRUE(trace.empty());
  idle->Start();
  RunFrames(2);
  // Frame 11: idle (newer) empties itself; the step's stack pops it in frame 11 too (the waiter walks after it)
  // and the yielding routine resumes and finishes in frame 12.
  EXPECT_EQ(trace, (Names{"idle step@11", "waiter goes on@12"}));
}

TEST_F(SequenceTest, AsARoutineARunnerReportsBusyWithoutAdvancing) {
  auto runner = std::make_shared<SequenceRunner>();
  runner->Add(Record("step"));
  // As a routine, a runner only answers whether steps are left. Repeated calls neither run the
  // step nor change the answer; the steps run in the update pass.
  EXPECT_TRUE(runner->MoveNext());
  EXPECT_TRUE(runner->MoveNext());
  EXPECT_TRUE(runner->Current().IsNone());
  EXPECT_TRUE(trace.empty());
}

// ---------------------------------------------------------------- start, stop, passes

TEST_F(SequenceTest, StopSuspendsAndStartResumesAtTheSameHeadStep) {
  frameTime = 0.25f;
  auto runner = SequenceManager::Sequence(Record("a"));
  SequenceManager::WaitSeconds(runner, 0.5f);
  SequenceManager::Sequence(runner, Record("b"));
  RunFrames(1);  // the wait has 0.25 s left
  runner->Stop();
  // Frames 2 to 4 pass while the runner is unregistered, and none of their time is taken from the
  // wait.
  RunFrames(3);
  EXPECT_TRUE(runner->IsBusy());
  runner->Start();
  // A second Start must not register the runner twice. Two visits a frame would take the wait from
  // 0.25 s through 0 to -0.25 in frame 5, and "b" would come a frame early.
  runner->Start();
  RunFrames(3);
  // Frame 5 leaves 0 s (still waiting), frame 6 finishes: a fresh wait would have needed until frame 7.
  EXPECT_EQ(trace, (Names{"a@1", "b@6"}));
}

TEST_F(SequenceTest, ARunnerStartedDuringAPassFirstRunsInTheNextFrame) {
  SequenceManager::Sequence([this] {
    Note(&trace, "outer");
    // The returned pointer is dropped here, yet the runner still runs in frame 2, so its
    // registration is what keeps it alive.
    SequenceManager::Sequence(Record("inner"));
  });
  RunFrames(2);
  EXPECT_EQ(trace, (Names{"outer@1", "inner@2"}));
}

// Starts a sequence from a component's frame update, before any update manager exists.
class StartsSequenceInUpdate : public eng::Behaviour {
 public:
  Names* trace = nullptr;

 protected:
  void Update() override {
    // Update comes every frame; without this guard each one would start another sequence and
    // lengthen the trace.
    if (done_) return;
    done_ = true;
    Note(trace, "component");
    // Copies the trace pointer instead of capturing the component, so the callback does not depend
    // on the component still existing.
    SequenceManager::Sequence([t = trace] { Note(t, "sequence"); });
  }

 private:
  bool done_ = false;
};

TEST_F(SequenceTest, TheFirstSequenceStartedFromAFrameUpdateRunsInTheNextFrame) {
  eng::GameObject::Create("starter")->AddComponent<StartsSequenceInUpdate>()->trace = &trace;
  RunFrames(3);
  EXPECT_EQ(trace, (Names{"component@1", "sequence@2"}));
}

TEST_F(SequenceTest, TheFactoryIsCalledWhenItsStepIsFirstAdvanced) {
  int value = 0;
  int seen = -1;
  auto runner = SequenceManager::Sequence([&value] { value = 5; });
  // The value is 0 when the chain is built, 1 before the frame and 5 after the first step. Seeing
  // 5 shows that the factory is not called until its step is reached, and -1 would mean it was not
  // called at all.
  SequenceManager::Sequence(runner, [&value, &seen] {
    seen = value;
    return eng::RoutinePtr();
  });
  value = 1;
  RunFrames(1);
  EXPECT_EQ(seen, 5);
}

TEST_F(SequenceTest, AChainOfFactoryCallbackFactoryBuiltInOneCall) {
  std::shared_ptr<SequenceRunner> inner;
  // The innermost call makes the runner and each enclosing one appends to it, so all four steps
  // share one runner. The condition fails in frame 1, which puts the callback in frame 2.
  auto runner = SequenceManager::Sequence(
      SequenceManager::Sequence(SequenceManager::Sequence([] { return std::make_shared<eng::ConditionWait>(
                                                                 [] { return eng::Time::frameCount() >= 2; }); }),
                                Record("callback")),
      [this, &inner] {
        // Sequence already starts the inner runner; returning it makes the outer step wait until
        // it is empty.
        inner = SequenceManager::Sequence(Record("inner"));
        return inner;
      });
  SequenceManager::Sequence(runner, Record("last"));
  RunFrames(4);
  // The factory's runner starts during the pass of frame 2, so it first runs in frame 3; being the newer
  // registration it empties itself before the outer runner looks at it in that same frame.
  EXPECT_EQ(trace, (Names{"callback@2", "inner@3", "last@3"}));
}

TEST_F(SequenceTest, ParallelAdvancesItsMembersFromTheLastToTheFirst) {
  // Members "a" and "c" yield once and "b" ends at its first advance. Frame 1 therefore visits all
  // three, last to first, and frame 2 only "c" and then "a".
  SequenceManager::Parallel({Share(Noted("a", 1, &trace)), Share(Noted("b", 0, &trace)), Share(Noted("c", 1, &trace))});
  RunFrames(3);
  EXPECT_EQ(trace, (Names{"c0@1", "b end@1", "a0@1", "c end@2", "a end@2"}));
}

// ---------------------------------------------------------------- failures

eng::Routine Throws() {
  // Yielding first moves the error to the second advance, so it falls in frame 2.
  co_yield nullptr;
  throw std::runtime_error("routine failed");
}

TEST_F(SequenceTest, AThrowingCallbackStaysAtTheHeadAndRunsAgainInTheNextFrame) {
  int calls = 0;
  auto runner = SequenceManager::Sequence([this, &calls] {
    // Noted before the throw, so the failed attempt leaves an entry too and the retry in frame 2
    // becomes visible.
    Note(&trace, "flaky");
    if (++calls == 1) throw std::runtime_error("callback failed");
  });
  SequenceManager::Sequence(runner, Record("next"));
  RunFrames(3);
  EXPECT_EQ(trace, (Names{"flaky@1", "flaky@2", "next@2"}));
  // The error is logged and does not leave RunFrames, so the frames after it still run.
  EXPECT_EQ(Errors(), Names{"callback failed"});
}

TEST_F(SequenceTest, AThrowingRoutineIsFinishedAtItsNextAdvance) {
  // A coroutine that has thrown cannot be resumed, so unlike a callback it is not tried again. It
  // yields in frame 1, throws in frame 2 and counts as finished in frame 3, where the next step
  // runs.
  auto runner = SequenceManager::Sequence(Share(Throws()));
  SequenceManager::Sequence(runner, Record("next"));
  RunFrames(4);
  EXPECT_EQ(Errors(), Names{"routine failed"});
  EXPECT_EQ(trace, (Names{"next@3"}));
}

TEST_F(SequenceTest, ChainingOntoANullRunnerIsAClearError) {
  // The check belongs to the call that chains, so the error appears at the faulty call and not in
  // a later frame.
  EXPECT_THROW(SequenceManager::Sequence(nullptr, Record("x")), std::invalid_argument);
  EXPECT_THROW(SequenceManager::WaitSeconds(nullptr, 1.0f), std::invalid_argument);
}

TEST_F(SequenceTest, StartingARunnerThatNoSharedPtrOwnsIsAClearError) {
  SequenceRunner onTheStack;
  // Registering needs shared ownership, which an object on the stack cannot give.
  // std::bad_weak_ptr is not a std::logic_error, so letting that one through would fail this test.
  EXPECT_THROW(onTheStack.Start(), std::logic_error);
}

}  // namespace
