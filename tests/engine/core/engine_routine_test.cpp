/*
 * Checks when a routine started on a component takes its steps, what it can wait for and what ends
 * it. Small coroutines append a label and the current frame number to a list in the fixture, and
 * the tests compare that list with an exact expected order. A routine's first step runs inside the
 * start call, and stepping frames drives the later ones. The stop cases count resumptions through
 * a plain counter instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/headless_fixture.h"

namespace {

using eng::GameObject;
using eng::Routine;

class Host : public eng::Behaviour {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    // The check is needed because calling an empty std::function throws, and several tests leave
    // this one unset.
    if (onUpdate) onUpdate();
  }
};

class EngineRoutines : public testsupport::HeadlessTest {
 protected:
  // Frame numbers at which each step of a routine ran.
  std::vector<std::string> steps;
  void Mark(const std::string& what) { steps.push_back(what + "@" + std::to_string(eng::Time::frameCount())); }

  // Takes yields + 1 steps: Counter("r", 2) marks r0, r1 and rend, while zero yields marks only
  // the end. The label is passed by value so that the coroutine frame owns it; a reference to the
  // caller's temporary would dangle after the first yield.
  Routine Counter(std::string label, int yields) {
    for (int i = 0; i < yields; ++i) {
      Mark(label + std::to_string(i));
      co_yield nullptr;
    }
    Mark(label + "end");
  }
  Routine StartsAnother(Host* host) {
    co_yield nullptr;
    host->StartRoutine(Counter("inner", 1));
  }
  Routine Parent() {
    Mark("parent start");
    co_yield Counter("child", 0);  // finishes at its first advance
    Mark("parent resumed");
  }
  // Yields a handle to a routine that is already started, so it waits for that one without owning
  // or restarting it.
  Routine WaitsFor(eng::RoutineHandle worker) {
    co_yield eng::RoutinePtr(worker);
    Mark("after worker");
  }
  // Yields first so that the exception leaves a later resumption in a frame and not the start
  // call.
  static Routine Throws() {
    co_yield nullptr;
    throw std::runtime_error("routine failed");
  }
  // The counter is written on every resumption, so it must outlive the routine.
  static Routine Forever(int* advances) {
    for (;;) {
      ++*advances;
      co_yield nullptr;
    }
  }
};

TEST_F(EngineRoutines, FirstStepRunsInsideStartLaterStepsOncePerFrame) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  RunFrames(1);  // frame 1
  auto handle = host->StartRoutine(Counter("r", 2));
  EXPECT_EQ(steps, (std::vector<std::string>{"r0@1"}));
  EXPECT_TRUE(handle.IsRunning());
  RunFrames(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"r0@1", "r1@2", "rend@3"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(EngineRoutines, RoutineStartedMidFrameGetsItsSecondStepNextFrame) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  bool started = false;
  host->onUpdate = [&] {
    // The flag limits this to one start; without it each frame's update would add another routine
    // and more marks.
    if (!started) host->StartRoutine(Counter("u", 1));
    started = true;
  };
  RunFrames(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"u0@1", "uend@2"}));
}

TEST_F(EngineRoutines, RoutineStartedByARoutineIsNotSteppedAgainInTheSameStage) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  // The outer routine marks nothing. It resumes in frame 1 and starts the inner one, whose first
  // step runs at once; a second step in that same frame would show as innerend@1.
  host->StartRoutine(StartsAnother(host));
  RunFrames(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"inner0@1", "innerend@2"}));
}

TEST_F(EngineRoutines, NestedRoutineSuspendsTheParent) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  RunFrames(1);
  host->StartRoutine(Parent());
  RunFrames(4);
  // Frame 1 starts the parent; the child is advanced in frame 2 and finishes; the parent resumes in frame 3.
  EXPECT_EQ(steps, (std::vector<std::string>{"parent start@1", "childend@2", "parent resumed@3"}));
}

TEST_F(EngineRoutines, YieldingAHandleWaitsForThatRoutine) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  RunFrames(1);
  auto worker = host->StartRoutine(Counter("w", 2));
  // The worker finishes in frame 3 and the waiting routine goes on one frame later, in frame 4.
  host->StartRoutine(WaitsFor(worker));
  RunFrames(5);
  EXPECT_EQ(steps, (std::vector<std::string>{"w0@1", "w1@2", "wend@3", "after worker@4"}));
}

TEST_F(EngineRoutines, ThrowingRoutineIsLoggedAndEnds) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  auto handle = host->StartRoutine(Throws());
  RunFrames(3);
  // Three frames run but the error appears once, so the failed routine is not resumed again.
  EXPECT_EQ(Errors(), std::vector<std::string>{"routine failed"});
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(EngineRoutines, StopConditions) {
  struct Case {
    const char* what;
    std::function<void(GameObject*, Host*)> act;
    bool keepsRunning;
  };
  const Case cases[] = {
      {"behaviour disabled", [](GameObject*, Host* h) { h->SetEnabled(false); }, true},
      {"object deactivated", [](GameObject* g, Host*) { g->SetActive(false); }, false},
      {"parent deactivated",
       [](GameObject* g, Host*) {
         auto* parent = GameObject::Create("parent");
         g->transform()->SetParent(parent->transform());
         parent->SetActive(false);
       },
       false},
      {"component destroyed", [](GameObject*, Host* h) { eng::DestroyImmediate(h); }, false},
      {"stopped by handle", [](GameObject*, Host*) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* go = GameObject::Create("h");
    auto* host = go->AddComponent<Host>();
    int advances = 0;
    auto handle = host->StartRoutine(Forever(&advances));
    // The actions receive no handle, so this case is carried out here and its own action is empty.
    if (std::string(c.what) == "stopped by handle") host->StopRoutine(handle);
    c.act(go, host);
    RunFrames(3);
    EXPECT_EQ(handle.IsRunning(), c.keepsRunning);
    // One advance inside the start call plus one for each of three frames gives 4; a stopped
    // routine keeps only the first.
    EXPECT_EQ(advances, c.keepsRunning ? 4 : 1);
    // The counter is local to this iteration, so a routine still running in the next case's frames
    // would write through a dangling pointer.
    if (handle.IsRunning()) host->StopAllRoutines();
  }
}

TEST_F(EngineRoutines, CannotStartOnInactiveObject) {
  auto* go = GameObject::Create("sleepy");
  auto* host = go->AddComponent<Host>();
  go->SetActive(false);
  auto handle = host->StartRoutine(Counter("x", 1));
  // A refused start gives an empty handle, and the body does not run even its first step.
  EXPECT_FALSE(handle);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(Logged("sleepy"));
}

}  // namespace
