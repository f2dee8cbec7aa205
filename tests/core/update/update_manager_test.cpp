#include "core/update/update_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"

namespace {

using GameLib::ICustomIntervalUpdater;
using GameLib::IUpdateable;
using GameLib::UpdateManager;
using Names = std::vector<std::string>;

// Records its name and the time it was given; onUpdate runs inside the call.
class Probe : public IUpdateable {
 public:
  Probe(std::string name, Names* trace) : name_(std::move(name)), trace_(trace) {}

  void Update(float deltaTime) override {
    trace_->push_back(name_);
    deltas.push_back(deltaTime);
    if (onUpdate) onUpdate();
    ++calls;
  }

  std::function<void()> onUpdate;
  std::vector<float> deltas;
  int calls = 0;

 private:
  std::string name_;
  Names* trace_;
};

// Records the frame of every call (frame 0: before the first frame, that is at registration).
class IntervalProbe : public ICustomIntervalUpdater {
 public:
  IntervalProbe(float interval, bool firstCall) : interval(interval), firstCall_(firstCall) {}

  float GetInterval() override { return interval; }
  void Update() override {
    frames.push_back(eng::Time::frameCount());
    if (onUpdate) onUpdate();
  }
  bool FirstCall() override { return firstCall_; }

  float interval;
  std::function<void()> onUpdate;
  std::vector<long long> frames;

 private:
  bool firstCall_;
};

class UpdateManagerTest : public testsupport::HeadlessTest {
 protected:
  UpdateManager& manager() { return *UpdateManager::Instance(); }

  // Probes registered without ownership, in the order given.
  std::vector<std::shared_ptr<Probe>> Register(const Names& names) {
    std::vector<std::shared_ptr<Probe>> probes;
    for (const std::string& name : names) {
      probes.push_back(std::make_shared<Probe>(name, &trace));
      manager().AddUpdate(probes.back().get());
    }
    return probes;
  }

  // The names called in one frame.
  Names Frame() {
    trace.clear();
    RunFrames(1);
    return trace;
  }

  Names trace;
};

TEST_F(UpdateManagerTest, InstanceIsOnePersistentObjectMadeOnFirstUse) {
  UpdateManager* first = UpdateManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "SingletonMono.UpdateManager");
  EXPECT_EQ(UpdateManager::Instance(), first);
}

TEST_F(UpdateManagerTest, EveryPassCallsTheNewestRegistrationFirst) {
  for (const char* name : {"A", "B", "C"}) {
    auto fixed = std::make_shared<Probe>(std::string("fixed.") + name, &trace);
    auto update = std::make_shared<Probe>(std::string("update.") + name, &trace);
    auto late = std::make_shared<Probe>(std::string("late.") + name, &trace);
    manager().AddFixUpdate(fixed);
    manager().AddUpdate(update);
    manager().AddLateUpdate(late);
  }
  const Names oneFrame{"fixed.C", "fixed.B", "fixed.A", "update.C", "update.B",
                       "update.A", "late.C", "late.B", "late.A"};
  EXPECT_EQ(Frame(), oneFrame);
  EXPECT_EQ(Frame(), oneFrame);
}

struct PassTimeCase {
  float timeScale;
  float frameTime;
  float update;
  std::vector<float> fixed;  // one entry per physics step of the frame
  float late;
};

void PrintTo(const PassTimeCase& c, std::ostream* os) {
  *os << "time scale " << c.timeScale << " in " << c.frameTime << " s frames";
}

class PassTime : public UpdateManagerTest, public testing::WithParamInterface<PassTimeCase> {};

TEST_P(PassTime, FrameAndAfterFramePassesGetTheScaledFrameTimeAndPhysicsStepsTheFixedTime) {
  const PassTimeCase& c = GetParam();
  eng::Time::SetTimeScale(c.timeScale);
  frameTime = c.frameTime;
  auto update = std::make_shared<Probe>("update", &trace);
  auto fixed = std::make_shared<Probe>("fixed", &trace);
  auto late = std::make_shared<Probe>("late", &trace);
  manager().AddUpdate(update.get());
  manager().AddFixUpdate(fixed.get());
  manager().AddLateUpdate(late.get());
  RunFrames(1);
  EXPECT_EQ(update->deltas, std::vector<float>{c.update});
  EXPECT_EQ(fixed->deltas, c.fixed);
  EXPECT_EQ(late->deltas, std::vector<float>{c.late});
}

INSTANTIATE_TEST_SUITE_P(UpdateManager, PassTime,
                         testing::Values(PassTimeCase{1.0f, 0.04f, 0.04f, {0.02f, 0.02f}, 0.04f},
                                         PassTimeCase{0.5f, 0.04f, 0.02f, {0.02f}, 0.02f},
                                         PassTimeCase{0.25f, 0.04f, 0.01f, {}, 0.01f}),
                         testsupport::CaseName());

TEST_F(UpdateManagerTest, AnObjectRemovingItselfLetsTheWalkGoOnWithTheNextOlderOne) {
  auto probes = Register({"A", "B", "C"});
  IUpdateable* b = probes[1].get();
  probes[1]->onUpdate = [this, b] { manager().RemoveUpdate(b); };
  EXPECT_EQ(Frame(), (Names{"C", "B", "A"}));
  EXPECT_EQ(Frame(), (Names{"C", "A"}));
}

struct RemovalCase {
  const char* label;
  std::size_t remover;               // index into A, B, C, D (registered in this order, walked D C B A)
  std::vector<std::size_t> removed;  // removed during the remover's call in the first frame
  Names firstFrame;
  Names secondFrame;
};

class RemovalDuringPass : public UpdateManagerTest, public testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalDuringPass, CallsEveryRemainingObjectAtMostOnce) {
  const RemovalCase& c = GetParam();
  auto probes = Register({"A", "B", "C", "D"});
  probes[c.remover]->onUpdate = [this, &probes, &c] {
    if (probes[c.remover]->calls > 0) return;
    for (std::size_t index : c.removed) manager().RemoveUpdate(probes[index].get());
  };
  EXPECT_EQ(Frame(), c.firstFrame) << c.label;
  EXPECT_EQ(Frame(), c.secondFrame) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    UpdateManager, RemovalDuringPass,
    testing::Values(
        RemovalCase{"an older one, not yet called", 2, {0}, {"D", "C", "B"}, {"D", "C", "B"}},
        RemovalCase{"a newer one, already called", 1, {3}, {"D", "C", "B", "A"}, {"C", "B", "A"}},
        RemovalCase{"the next one in the walk", 2, {1}, {"D", "C", "A"}, {"D", "C", "A"}},
        RemovalCase{"itself and one on each side", 1, {3, 1, 0}, {"D", "C", "B"}, {"C"}},
        RemovalCase{"one that is not registered twice", 3, {0, 0}, {"D", "C", "B"}, {"D", "C", "B"}}),
    testsupport::CaseName());

TEST_F(UpdateManagerTest, AnObjectRemovedAndAddedAgainDuringAPassComesBackAsTheNewestFromTheNextPass) {
  auto probes = Register({"A", "B", "C", "D"});
  probes[2]->onUpdate = [this, &probes] {
    if (probes[2]->calls > 0) return;
    manager().RemoveUpdate(probes[0].get());
    manager().AddUpdate(probes[0].get());
  };
  EXPECT_EQ(Frame(), (Names{"D", "C", "B"}));
  EXPECT_EQ(Frame(), (Names{"A", "D", "C", "B"}));
}

TEST_F(UpdateManagerTest, AnObjectRegisteredDuringAPassIsCalledFirstFromTheNextPass) {
  auto probes = Register({"A", "B", "C"});
  auto d = std::make_shared<Probe>("D", &trace);
  probes[2]->onUpdate = [this, d] { manager().AddUpdate(d.get()); };
  EXPECT_EQ(Frame(), (Names{"C", "B", "A"}));
  EXPECT_EQ(Frame(), (Names{"D", "C", "B", "A"}));
}

TEST_F(UpdateManagerTest, RegisteringTwiceKeepsOneEntryThatOneRemovalTakesOut) {
  auto probes = Register({"A"});
  manager().AddUpdate(probes[0].get());
  EXPECT_EQ(Frame(), (Names{"A"}));
  manager().RemoveUpdate(probes[0].get());
  EXPECT_EQ(Frame(), Names{});
  manager().RemoveUpdate(probes[0].get());  // absent: nothing happens
  manager().AddUpdate(static_cast<IUpdateable*>(nullptr));
  EXPECT_EQ(Frame(), Names{});
}

TEST_F(UpdateManagerTest, AnOwningRegistrationKeepsTheObjectAliveThroughItsOwnRemoval) {
  auto owned = std::make_shared<Probe>("owned", &trace);
  std::weak_ptr<Probe> watch = owned;
  Probe* raw = owned.get();
  raw->onUpdate = [this, raw] { manager().RemoveUpdate(raw); };
  manager().AddUpdate(std::move(owned));
  manager().AddUpdate(std::make_shared<Probe>("other", &trace));
  ASSERT_FALSE(watch.expired());
  // The probe counts its call after onUpdate has unregistered it, so it must still be alive then.
  EXPECT_EQ(Frame(), (Names{"other", "owned"}));
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(Frame(), (Names{"other"}));
}

TEST_F(UpdateManagerTest, AThrowingObjectEndsThePassAndTheNextPassCallsEveryoneAgain) {
  auto probes = Register({"A", "B", "C"});
  probes[2]->onUpdate = [this, &probes] {
    if (probes[2]->calls == 0) manager().RemoveUpdate(probes[2].get());
  };
  probes[1]->onUpdate = [&probes] {
    if (probes[1]->deltas.size() == 1) throw std::runtime_error("update failed");
  };
  EXPECT_EQ(Frame(), (Names{"C", "B"}));
  EXPECT_EQ(Errors(), Names{"update failed"});
  EXPECT_EQ(Frame(), (Names{"B", "A"}));
  manager().AddUpdate(probes[2].get());
  EXPECT_EQ(Frame(), (Names{"C", "B", "A"}));
}

// ---------------------------------------------------------------- interval timers

struct IntervalCase {
  float interval;
  float frameTime;
  bool firstCall;
  int frames;
  std::vector<long long> calls;
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
  *os << "every " << c.interval << " s in " << c.frameTime << " s frames" << (c.firstCall ? ", called at once" : "");
}

class IntervalTimer : public UpdateManagerTest, public testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalTimer, CallsOnceMoreThanTheIntervalHasPassedAndDropsTheOvershoot) {
  const IntervalCase& c = GetParam();
  frameTime = c.frameTime;
  IntervalProbe probe(c.interval, c.firstCall);
  manager().AddUpdateCustomInterval(&probe);
  RunFrames(c.frames);
  EXPECT_EQ(probe.frames, c.calls);
}

INSTANTIATE_TEST_SUITE_P(UpdateManager, IntervalTimer,
                         testing::Values(IntervalCase{0.5f, 0.2f, false, 9, {3, 6, 9}},
                                         IntervalCase{0.5f, 0.25f, false, 9, {3, 6, 9}},  // 0 left is not due
                                         IntervalCase{0.5f, 0.25f, true, 6, {0, 3, 6}},
                                         IntervalCase{0.5f, 0.125f, false, 10, {5, 10}},
                                         IntervalCase{0.25f, 0.25f, false, 6, {2, 4, 6}},
                                         IntervalCase{0.0f, 0.25f, false, 3, {1, 2, 3}}),
                         testsupport::CaseName());

TEST_F(UpdateManagerTest, TimersRunAfterThePerFrameList) {
  auto probes = Register({"frame"});
  IntervalProbe timer(0.0f, false);
  timer.onUpdate = [this] { trace.push_back("timer"); };
  manager().AddUpdateCustomInterval(&timer);
  EXPECT_EQ(Frame(), (Names{"frame", "timer"}));
}

TEST_F(UpdateManagerTest, ANewIntervalKeepsTheRunningCountdownAndAppliesFromTheNextCall) {
  frameTime = 0.125f;
  IntervalProbe probe(0.5f, false);
  manager().AddUpdateCustomInterval(&probe);
  RunFrames(2);  // 0.25 s left
  probe.interval = 1.0f;
  manager().UpdateCustomIntervalUpdater(&probe);
  RunFrames(21);
  EXPECT_EQ(probe.frames, (std::vector<long long>{5, 14, 23}));
}

TEST_F(UpdateManagerTest, OneUpdaterAddedTwiceHasTwoTimersAndRemovalTakesTheFirst) {
  IntervalProbe probe(0.0f, false);
  manager().AddUpdateCustomInterval(&probe);
  manager().AddUpdateCustomInterval(&probe);
  manager().AddUpdateCustomInterval(static_cast<ICustomIntervalUpdater*>(nullptr));
  RunFrames(1);
  EXPECT_EQ(probe.frames, (std::vector<long long>{1, 1}));
  manager().RemoveUpdateCustomInterval(&probe);
  RunFrames(1);
  EXPECT_EQ(probe.frames, (std::vector<long long>{1, 1, 2}));
}

TEST_F(UpdateManagerTest, ATimerRemovingItselfDuringItsCallIsNotCalledAgain) {
  frameTime = 0.125f;
  IntervalProbe self(0.25f, false);
  IntervalProbe older(0.125f, false);
  manager().AddUpdateCustomInterval(&older);
  manager().AddUpdateCustomInterval(&self);
  self.onUpdate = [this, &self] { manager().RemoveUpdateCustomInterval(&self); };
  RunFrames(9);
  EXPECT_EQ(self.frames, (std::vector<long long>{3}));
  EXPECT_EQ(older.frames, (std::vector<long long>{2, 4, 6, 8}));
}

TEST_F(UpdateManagerTest, ATimerRemovedByAnotherDuringTheWalkIsNotCalledEvenWhenDue) {
  frameTime = 0.125f;
  IntervalProbe older(0.25f, false);
  IntervalProbe remover(0.25f, false);
  manager().AddUpdateCustomInterval(&older);
  manager().AddUpdateCustomInterval(&remover);
  remover.onUpdate = [this, &older] { manager().RemoveUpdateCustomInterval(&older); };
  RunFrames(6);
  EXPECT_EQ(remover.frames, (std::vector<long long>{3, 6}));
  EXPECT_TRUE(older.frames.empty());
}

TEST_F(UpdateManagerTest, TimersAddedDuringACallStartCountingInTheNextWalkAndTheCallerKeepsItsReload) {
  frameTime = 0.125f;
  IntervalProbe caller(0.25f, false);
  std::vector<std::unique_ptr<IntervalProbe>> added;
  manager().AddUpdateCustomInterval(&caller);
  caller.onUpdate = [this, &added] {
    if (!added.empty()) return;
    // Several, so that the timer list has to grow while the caller's entry is being walked.
    for (int i = 0; i < 8; ++i) {
      added.push_back(std::make_unique<IntervalProbe>(0.25f, false));
      manager().AddUpdateCustomInterval(added.back().get());
    }
  };
  RunFrames(9);
  EXPECT_EQ(caller.frames, (std::vector<long long>{3, 6, 9}));
  ASSERT_EQ(added.size(), 8u);
  for (const auto& probe : added) EXPECT_EQ(probe->frames, (std::vector<long long>{6, 9}));
}

TEST_F(UpdateManagerTest, AnIntervalChangedDuringTheCallIsTheOneReloaded) {
  frameTime = 0.125f;
  IntervalProbe probe(0.25f, false);
  manager().AddUpdateCustomInterval(&probe);
  probe.onUpdate = [this, &probe] {
    probe.interval = 0.5f;
    manager().UpdateCustomIntervalUpdater(&probe);
  };
  RunFrames(13);
  EXPECT_EQ(probe.frames, (std::vector<long long>{3, 8, 13}));
}

TEST_F(UpdateManagerTest, AThrowingTimerKeepsItsOldCountdown) {
  frameTime = 0.125f;
  IntervalProbe probe(0.25f, false);
  manager().AddUpdateCustomInterval(&probe);
  probe.onUpdate = [&probe] {
    if (probe.frames.size() == 1) throw std::runtime_error("timer failed");
  };
  RunFrames(4);
  // Frame 3 throws before the reload, so the timer is still due in frame 4; after that it reloads.
  EXPECT_EQ(probe.frames, (std::vector<long long>{3, 4}));
  EXPECT_EQ(Errors(), Names{"timer failed"});
  RunFrames(3);
  EXPECT_EQ(probe.frames, (std::vector<long long>{3, 4, 7}));
}

}  // namespace
