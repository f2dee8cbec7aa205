/*
 * Drives modules through the GameLib::IModule contract and checks what reaches the hooks they
 * override. Loading is a wrapper routine: its first advance calls the module's own Load and yields
 * the result, and its next one marks the module ready. Unloading runs the hook first and clears
 * readiness afterwards. CountingModule notes hook calls in a file-wide list and counts its own
 * loads, while BareModule shows the defaults. The expected counts start from zero, so they rely on
 * each test getting a fresh module from Instance().
 */
#include "core/module/module.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "support/headless_fixture.h"

namespace {

std::vector<std::string> calls;

// Its own Load yields `framesOfWork` times.
class CountingModule : public GameLib::Module<CountingModule> {
 public:
  int framesOfWork = 3;
  int ownLoads = 0;
  bool throwOnLoad = false;

  // Readiness is recorded at the moment the hook runs, which lets a test prove the order of hook
  // and flag. std::to_string turns the bool into 1 or 0.
  void Unload() override { calls.push_back("Unload ready=" + std::to_string(IsReady())); }
  void OnGameStart() override { calls.push_back("OnGameStart"); }
  void Serialize() override { calls.push_back("Serialize"); }
  void Deserialize() override { calls.push_back("Deserialize"); }
  void OnReset() override { calls.push_back("OnReset"); }
  void LoadGameData() override { calls.push_back("LoadGameData"); }
  void NewGameData() override { calls.push_back("NewGameData"); }
  void SaveGameData() override { calls.push_back("SaveGameData"); }

 protected:
  // This is a plain function and not a coroutine, so the exception leaves the call itself and not
  // a later advance of the returned routine. The load is counted before the throw.
  eng::RoutinePtr Load() override {
    ++ownLoads;
    if (throwOnLoad) throw std::runtime_error("tables missing");
    return eng::MakeShared(Work(framesOfWork));
  }

 private:
  // The frame count is passed by value and lives in the coroutine, so changing framesOfWork later
  // does not affect a routine already made. With 3 it yields three times and ends at the fourth
  // advance.
  static eng::Routine Work(int frames) {
    for (int i = 0; i < frames; ++i) co_yield nullptr;
  }
};

// Keeps every base hook.
class BareModule : public GameLib::Module<BareModule> {
 protected:
  eng::RoutinePtr Load() override { return nullptr; }
};

// Going through the interface selects the contract's Load and Unload, which add the readiness
// handling. The functions of the same name in the module are only the hooks behind them.
GameLib::IModule& Contract(CountingModule* module) { return *module; }

class Modules : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The list outlives each test, so entries of the previous one have to be dropped.
    calls.clear();
  }
};

TEST_F(Modules, LoadingRoutineYieldsTheOwnRoutineThenMarksReady) {
  CountingModule* module = CountingModule::Instance();
  eng::RoutinePtr loading = Contract(module).Load();
  EXPECT_EQ(module->ownLoads, 0) << "nothing runs before the first advance";

  ASSERT_TRUE(loading->MoveNext());
  EXPECT_EQ(module->ownLoads, 1);
  ASSERT_TRUE(loading->Current().IsRoutine());
  EXPECT_FALSE(module->IsReady());

  // Nobody advances the yielded routine here, so the wrapper resumes directly. It relies on its
  // caller to run the nested routine first, as the next test shows with a real scheduler.
  EXPECT_FALSE(loading->MoveNext());
  EXPECT_TRUE(module->IsReady());
  EXPECT_EQ(module->ownLoads, 1);
}

TEST_F(Modules, ReadyOnlyOnceTheOwnRoutineHasRunToItsEnd) {
  CountingModule* module = CountingModule::Instance();
  eng::RoutineHandle handle = GameToolManager::Instance()->StartRoutine(Contract(module).Load());
  // Readiness after each frame, with whether the loading routine still runs.
  std::vector<std::pair<bool, bool>> frames;
  // Six frames are one more than loading needs, so the last sample shows that the state stays as
  // it is.
  for (int i = 0; i < 6; ++i) {
    RunFrames(1);
    frames.emplace_back(module->IsReady(), handle.IsRunning());
  }
  // Frames 1-3: the module's own yields; 4: it ends; 5: the loading routine resumes and ends.
  const std::vector<std::pair<bool, bool>> expected = {
      {false, true}, {false, true}, {false, true}, {false, true}, {true, false}, {true, false}};
  EXPECT_EQ(frames, expected);
}

TEST_F(Modules, EachLoadIsANewRoutineThatCannotBeReset) {
  CountingModule* module = CountingModule::Instance();
  eng::RoutinePtr first = Contract(module).Load();
  eng::RoutinePtr second = Contract(module).Load();
  EXPECT_NE(first, second);
  EXPECT_THROW(first->Reset(), std::logic_error);
  while (first->MoveNext()) {
  }
  while (second->MoveNext()) {
  }
  // One count for each wrapper run to its end: neither shares the other's load.
  EXPECT_EQ(module->ownLoads, 2);
}

TEST_F(Modules, ErrorOfTheOwnLoadPassesThrough) {
  CountingModule* module = CountingModule::Instance();
  module->throwOnLoad = true;
  eng::RoutinePtr loading = Contract(module).Load();
  EXPECT_THROW(loading->MoveNext(), std::runtime_error);
  EXPECT_FALSE(module->IsReady());
}

TEST_F(Modules, UnloadRunsTheHookThenClearsReady) {
  CountingModule* module = CountingModule::Instance();
  module->framesOfWork = 0;
  eng::RoutinePtr loading = Contract(module).Load();
  // Two steps of the wrapper, the yield and the end, make the module ready, which the expected
  // text below depends on.
  while (loading->MoveNext()) {
  }
  Contract(module).Unload();
  EXPECT_EQ(calls, std::vector<std::string>{"Unload ready=1"});
  EXPECT_FALSE(module->IsReady());
}

TEST_F(Modules, ContractOperationsForwardToTheirHooks) {
  struct Case {
    std::function<void(GameLib::IModule&)> call;
    const char* hook;
  };
  const std::vector<Case> cases = {
      {[](GameLib::IModule& m) { m.OnGameStart(); }, "OnGameStart"},
      {[](GameLib::IModule& m) { m.Serialize(); }, "Serialize"},
      {[](GameLib::IModule& m) { m.Deserialize(); }, "Deserialize"},
      {[](GameLib::IModule& m) { m.Reset(); }, "OnReset"},
      {[](GameLib::IModule& m) { m.LoadGameData(); }, "LoadGameData"},
      {[](GameLib::IModule& m) { m.NewGameData(); }, "NewGameData"},
      {[](GameLib::IModule& m) { m.SaveGameData(); }, "SaveGameData"},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so the comparison also fails if an operation calls a second hook.
    calls.clear();
    c.call(Contract(CountingModule::Instance()));
    EXPECT_EQ(calls, std::vector<std::string>{c.hook});
  }
}

TEST_F(Modules, BaseHooksDoNothingAndANullOwnRoutineIsOneStep) {
  GameLib::IModule& module = *BareModule::Instance();
  module.OnGameStart();
  module.Reset();
  module.SaveGameData();
  eng::RoutinePtr loading = module.Load();
  // A null own routine is still yielded, as an empty value, so loading takes one advance before
  // the one that marks the module ready.
  ASSERT_TRUE(loading->MoveNext());
  EXPECT_TRUE(loading->Current().IsNone());
  EXPECT_FALSE(loading->MoveNext());
  EXPECT_TRUE(BareModule::Instance()->IsReady());
  module.Unload();
  EXPECT_FALSE(BareModule::Instance()->IsReady());
}

}  // namespace
