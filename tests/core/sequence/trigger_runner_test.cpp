#include "core/sequence/trigger_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sequence/sequence_manager.h"
#include "core/sequence/sequence_test_support.h"
#include "support/headless_fixture.h"

namespace {

using GameLib::Sequence::SequenceManager;
using GameLib::Sequence::TriggerRunner;
using sequencetest::Names;
using sequencetest::Note;
using sequencetest::Share;
using sequencetest::YieldsOnce;

class TriggerTest : public testsupport::HeadlessTest {
 protected:
  Names trace;
  int token = 0;
};

TEST_F(TriggerTest, TheCombinedCallbackEndsTheWaitAtTheNextCheckAndLeavesTheGivenCallbackAlone) {
  int given = 0;
  const eng::Delegate<> callback(&token, [&given] { ++given; });
  auto trigger = std::make_shared<TriggerRunner<>>(callback);
  const eng::Delegate<> handedOut = *trigger;
  EXPECT_EQ(handedOut.Count(), 2u);

  auto runner = SequenceManager::Sequence(trigger);
  SequenceManager::Sequence(runner, [this] { Note(&trace, "after"); });
  RunFrames(2);
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(static_cast<bool>(*trigger));

  handedOut();
  EXPECT_EQ(given, 1);
  EXPECT_TRUE(static_cast<bool>(*trigger));
  EXPECT_TRUE(eng::Delegate<>(*trigger) == callback);
  RunFrames(1);
  EXPECT_EQ(trace, (Names{"after@3"}));

  // The combined callback handed out earlier still runs both parts; the second part changes nothing more.
  handedOut();
  EXPECT_EQ(given, 2);
  EXPECT_TRUE(eng::Delegate<>(*trigger) == callback);
}

TEST_F(TriggerTest, WithoutACallbackTheStoredActionEmptiesOnceTriggered) {
  TriggerRunner<> trigger;
  const eng::Delegate<> handedOut = trigger;
  EXPECT_EQ(handedOut.Count(), 1u);
  EXPECT_TRUE(trigger.MoveNext());
  handedOut();
  EXPECT_FALSE(trigger.MoveNext());
  EXPECT_FALSE(static_cast<bool>(eng::Delegate<>(trigger)));
  EXPECT_TRUE(trigger.Current().IsNone());
}

TEST_F(TriggerTest, TypedVariantsHandTheirArgumentsToTheGivenCallbackOnly) {
  std::vector<std::string> received;
  const eng::Delegate<int, std::string> callback(
      &token, [&received](int number, std::string text) { received.push_back(std::to_string(number) + text); });
  TriggerRunner<int, std::string> trigger(callback);
  eng::Delegate<int, std::string> handedOut = trigger;
  handedOut(3, "x");
  EXPECT_EQ(received, (std::vector<std::string>{"3x"}));
  EXPECT_FALSE(trigger.KeepWaiting());
  using Action = TriggerRunner<int, std::string>::Action;
  EXPECT_TRUE(Action(trigger) == callback);

  TriggerRunner<int, float, bool, char> four;
  four.Triggered(1, 2.0f, true, 'c');
  EXPECT_TRUE(static_cast<bool>(four));
}

TEST_F(TriggerTest, AYieldedTriggerKeepsTheRoutineWaitingUntilTriggered) {
  auto trigger = std::make_shared<TriggerRunner<>>();
  auto runner = SequenceManager::Sequence(Share(YieldsOnce(trigger)));
  SequenceManager::Sequence(runner, [this] { Note(&trace, "after"); });
  RunFrames(5);
  EXPECT_TRUE(trace.empty());
  const eng::Delegate<> handedOut = *trigger;
  handedOut();
  RunFrames(2);
  // Frame 6 sees the trigger done and pops it; the routine resumes and finishes in frame 7.
  EXPECT_EQ(trace, (Names{"after@7"}));
}

TEST_F(TriggerTest, ACallbackHandedOutOutlivesItsRunnerHarmlessly) {
  int given = 0;
  eng::Delegate<> handedOut;
  {
    TriggerRunner<> trigger(eng::Delegate<>(&token, [&given] { ++given; }));
    handedOut = trigger;
  }
  handedOut();
  EXPECT_EQ(given, 1);
}

}  // namespace
