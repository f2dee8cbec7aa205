/*
 * Checks two components that pass engine lifecycle callbacks on to subscribers. MonoProbe raises
 * delegates added in code, and MonoLiftTimeHelper first runs a list of persistent calls and then
 * its code actions. Handlers append a word to a file-wide list, so the tests assert order by
 * comparing that list. Subscribers are attached while the game object is inactive, because
 * activating it raises the enable event at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/relay/mono_lift_time_helper.h"
#include "core/relay/mono_probe.h"
#include "engine/core/game_object.h"
#include "engine/core/method_registry.h"
#include "support/headless_fixture.h"

namespace {

using eng::GameObject;
using GameLib::MonoLiftTimeHelper;
using GameLib::MonoProbe;

std::vector<std::string> calls;

class Listener : public eng::Behaviour {
 public:
  void Note(const std::string& text) { calls.push_back(text); }
};

class Relays : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    calls.clear();
    // The name has to match the one set in NoteCall, since a persistent call refers to its method
    // by text.
    eng::MethodRegistry::Register<Listener>("Note", &Listener::Note);
  }
  static eng::PersistentCall NoteCall(Listener* target, const std::string& text) {
    eng::PersistentCall call;
    call.target = target;
    call.method = "Note";
    // The kind has to agree with the field filled in below, as it says which stored value is the
    // argument.
    call.argument.kind = eng::FixedArgument::Kind::String;
    call.argument.stringValue = text;
    return call;
  }
};

TEST_F(Relays, ProbeRaisesEachLifecycleEventInSubscriptionOrder) {
  auto* go = GameObject::Create("probe");
  // On an active object the enable callback would come before any handler is attached.
  go->SetActive(false);
  auto* probe = go->AddComponent<MonoProbe>();
  int token = 0;
  probe->EnableEvent += eng::Delegate<>(&token, [] { calls.push_back("enable 1"); });
  // A different first argument than in the line above shows that the order holds across
  // subscribers, not just within one.
  probe->EnableEvent += eng::Delegate<>(&calls, [] { calls.push_back("enable 2"); });
  probe->StartEvent += eng::Delegate<>(&token, [] { calls.push_back("start"); });
  probe->DisableEvent += eng::Delegate<>(&token, [] { calls.push_back("disable"); });
  probe->DestroyEvent += eng::Delegate<>(&token, [] { calls.push_back("destroy"); });
  go->SetActive(true);
  RunFrames(1);
  eng::Destroy(go);
  // Destruction waits for the end of the frame, so the destroy handler needs this second frame.
  RunFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"enable 1", "enable 2", "start", "disable", "destroy"}));
}

TEST_F(Relays, ProbeWithoutHandlersIgnoresCallbacks) {
  auto* probe = GameObject::Create("probe")->AddComponent<MonoProbe>();
  RunFrames(1);
  // Called by hand with a null argument and no handler attached; neither this nor the real
  // lifecycle callbacks may log an error.
  probe->OnTriggerEnter2D(nullptr);
  eng::DestroyImmediate(probe->gameObject());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Relays, LifeTimeHelperRunsTheSceneListBeforeTheCodeEvent) {
  auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
  auto* go = GameObject::Create("helper");
  go->SetActive(false);
  auto* helper = go->AddComponent<MonoLiftTimeHelper>();
  // The list does not exist until emplace creates it, so that has to come before the first call is
  // added.
  helper->OnStartEvent.emplace().AddPersistentCall(NoteCall(listener, "start list"));
  helper->OnEnableEvent.emplace().AddPersistentCall(NoteCall(listener, "enable list"));
  int token = 0;
  helper->StartAction += eng::Delegate<>(&token, [] { calls.push_back("start action"); });
  helper->EnableAction += eng::Delegate<>(&token, [] { calls.push_back("enable action"); });
  go->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"enable list", "enable action", "start list", "start action"}));

  calls.clear();
  // Removes the code actions but leaves the scene lists. Enabling again therefore adds one entry
  // instead of two, and the start list does not run a second time.
  helper->ClearAction();
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"enable list"}));
}

TEST_F(Relays, LogMsgWritesAnInformationRecord) {
  auto* helper = GameObject::Create("helper")->AddComponent<MonoLiftTimeHelper>();
  helper->LogMsg("Create");
  // Has to stop the test on failure, because back() on an empty list is undefined.
  ASSERT_FALSE(logs().empty());
  EXPECT_EQ(logs().back().level, eng::LogLevel::Info);
  EXPECT_EQ(logs().back().message, "Create");
}

}  // namespace
