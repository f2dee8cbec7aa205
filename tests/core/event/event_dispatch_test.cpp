/*
 * Checks how EventManager delivers a raised enumeration value. A raise without a list for its key
 * returns at once; otherwise the outermost dispatch runs the before callback, the entries whose
 * payload types, sender filter and subscriber fit are called in priority order, and the after
 * callback closes it. Handlers append labels to a record that is compared as a whole, so missing,
 * extra and misplaced calls all show. The manager's state is static, which is why loops that
 * register listeners afresh for each case reset it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event/event_manager.h"
#include "engine/core/game_object.h"
#include "event_test_types.h"
#include "support/headless_fixture.h"

namespace {

using EventManageNs::EventManager;
using EventManageNs::ObjectId;
using eventtest::CollisionRecord;
using eventtest::ContactDir;
using eventtest::ExtremeEvent;
using eventtest::OtherEvent;
using eventtest::Owner;
using eventtest::Probe;
using eventtest::TestEvent;

class EventDispatchTest : public testsupport::HeadlessTest {
 protected:
  // A listener of TestEvent::First without payload that records its label.
  void Listen(const ObjectId& subscriber, std::string label, int piority = 0, const ObjectId& sender = {},
              std::optional<std::string> identity = std::nullopt) {
    // The label is captured by value because the handler is stored and runs long after this call
    // has returned. It also holds the fixture's pointer, so it must not run once the fixture is
    // gone.
    EventManager::AddListener(
        subscriber, TestEvent::First, [this, label] { calls.push_back(label); }, piority, sender,
        std::move(identity));
  }
  void Raise(const ObjectId& raiser = {}) { EventManager::TriggerEvent(raiser, TestEvent::First); }
  // Counts the callbacks and records the depth each one saw.
  void WatchCallbacks() {
    // Both callbacks run outside the counted span, so an outermost dispatch is recorded as
    // "before@0" and "after@0" while its listeners see 1.
    EventManager::BeforeTriggerEvent() = [this] {
      calls.push_back("before@" + std::to_string(EventManager::TriggeringEventCount()));
    };
    EventManager::AfterTriggerEvent() = [this] {
      calls.push_back("after@" + std::to_string(EventManager::TriggeringEventCount()));
    };
  }

  Owner owner;
  std::vector<std::string> calls;
};

TEST_F(EventDispatchTest, ListenersRunInAscendingPriorityAndInOrderOfAdditionWithinOne) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* name;
    std::vector<int> priorities;  // in order of addition; listener i records "i"
    std::vector<std::string> expected;
  };
  // In the mixed case, listener 4 has priority -1 and goes first, then 1 and 3 with priority 0,
  // then 0 and 2 with priority 1, each pair in order of addition. In the extremes case kMax - kMin
  // would overflow int, so an ordering based on the difference could come out reversed.
  std::vector<Case> cases = {
      {"equal priorities", {0, 0, 0}, {"0", "1", "2"}},
      {"lower first whatever the order of addition", {5, -3}, {"1", "0"}},
      {"extremes compared without subtraction", {kMax, kMin, 0}, {"1", "2", "0"}},
      {"stable among mixed priorities", {1, 0, 1, 0, -1}, {"4", "1", "3", "0", "2"}},
  };
  // Some std::sort implementations keep equal elements in order only for short ranges of up to
  // sixteen. Such a sort would pass the cases above and fail with these twenty.
  Case many{"more than sixteen of one priority", {}, {}};
  for (int i = 0; i < 20; ++i) {
    many.priorities.push_back(0);
    many.expected.push_back(std::to_string(i));
  }
  cases.push_back(many);

  for (const Case& c : cases) {
    // Without the reset, the listeners of earlier cases would run again and add their labels to
    // this case's record.
    EventManager::ResetForTests();
    calls.clear();
    for (std::size_t i = 0; i < c.priorities.size(); ++i) Listen(&owner, std::to_string(i), c.priorities[i]);
    Raise();
    EXPECT_EQ(calls, c.expected) << c.name;
  }
}

TEST_F(EventDispatchTest, ListenerAddedTwiceRunsTwiceAndOneRemovalTakesBoth) {
  Listen(&owner, "a");
  Listen(&owner, "a");
  Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));

  calls.clear();
  EventManager::RemoveListener(&owner, TestEvent::First);
  // Installed only now, so the first record holds just the two listeners. Had the emptied key
  // survived, this raise would record "before@0" and "after@0".
  WatchCallbacks();
  Raise();
  EXPECT_TRUE(calls.empty()) << "the emptied key is gone, so the raise returns before any callback";
}

TEST_F(EventDispatchTest, ChangesDuringADispatchApplyFromTheNextRaise) {
  Owner self, later, added;
  // The handler removes its own entry and a later one while it runs, so the running dispatch must
  // not depend on the stored list staying as it was.
  EventManager::AddListener(&self, TestEvent::First, [&] {
    calls.push_back("self");
    EventManager::RemoveListener(&self, TestEvent::First);
    EventManager::RemoveListener(&later, TestEvent::First);
    EventManager::AddListener(&added, TestEvent::First, [&] { calls.push_back("added"); });
  });
  EventManager::AddListener(&later, TestEvent::First, [&] { calls.push_back("later"); });

  Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "later"}))
      << "removed entries stay in the running dispatch; the added one waits for the next";
  calls.clear();
  // By now self and later are gone. Because self ran only once, just one entry was added, and
  // "added" appears once.
  Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(EventDispatchTest, OnlyListenersOfExactlyThePayloadTypesRun) {
  EventManager::AddListener(&owner, TestEvent::First, [&] { calls.push_back("none"); });
  EventManager::AddListener<TestEvent, ContactDir>(&owner, TestEvent::First,
                                                   [&](ContactDir) { calls.push_back("dir"); });
  // The payload is declared as a const reference but matched by its plain type, so raising a
  // CollisionRecord object reaches it.
  EventManager::AddListener<TestEvent, const CollisionRecord&>(
      &owner, TestEvent::First, [&](const CollisionRecord&) { calls.push_back("collision"); });
  EventManager::AddListener<TestEvent, int>(&owner, TestEvent::First, [&](int) { calls.push_back("int"); });
  EventManager::AddListener<TestEvent, int, ContactDir>(&owner, TestEvent::First,
                                                        [&](int, ContactDir) { calls.push_back("int,dir"); });
  // Differs from the previous listener only in the order of its types, which is enough to make it
  // a separate match.
  EventManager::AddListener<TestEvent, ContactDir, int>(&owner, TestEvent::First,
                                                        [&](ContactDir, int) { calls.push_back("dir,int"); });

  // The raise is wrapped in a function because each payload needs its own TriggerEvent
  // instantiation, which a table of values could not express.
  struct Case {
    const char* name;
    std::function<void()> raise;
    std::vector<std::string> expected;
  };
  const CollisionRecord collision{3};
  const Case cases[] = {
      {"no payload", [] { EventManager::TriggerEvent(nullptr, TestEvent::First); }, {"none"}},
      {"direction", [] { EventManager::TriggerEvent(nullptr, TestEvent::First, ContactDir::Up); }, {"dir"}},
      {"collision", [&] { EventManager::TriggerEvent(nullptr, TestEvent::First, collision); }, {"collision"}},
      {"int", [] { EventManager::TriggerEvent(nullptr, TestEvent::First, 7); }, {"int"}},
      {"long is not int", [] { EventManager::TriggerEvent(nullptr, TestEvent::First, 7L); }, {}},
      {"two values in order",
       [] { EventManager::TriggerEvent(nullptr, TestEvent::First, 1, ContactDir::Down); },
       {"int,dir"}},
      {"same types, other order",
       [] { EventManager::TriggerEvent(nullptr, TestEvent::First, ContactDir::Down, 1); },
       {"dir,int"}},
      {"other enumeration, same value", [] { EventManager::TriggerEvent(nullptr, OtherEvent::First); }, {}},
  };
  // The listeners stay registered through the loop and only the record is cleared. The last case
  // finds no list, since another enumeration gives another key even for an equal value.
  for (const Case& c : cases) {
    calls.clear();
    c.raise();
    EXPECT_EQ(calls, c.expected) << c.name;
  }
}

TEST_F(EventDispatchTest, PayloadValuesReachTheHandlerUpToFour) {
  std::vector<std::string> seen;
  // The handler may take its arguments by const reference although the listed types are plain
  // values. ContactDir::Right has the value 3, which gives the text "4,3,x,9".
  EventManager::AddListener<TestEvent, int, ContactDir, std::string, CollisionRecord>(
      &owner, TestEvent::Second,
      [&](int n, ContactDir d, const std::string& s, const CollisionRecord& c) {
        seen.push_back(std::to_string(n) + "," + std::to_string(static_cast<int>(d)) + "," + s + "," +
                       std::to_string(c.id));
      });
  EventManager::TriggerEvent(nullptr, TestEvent::Second, 4, ContactDir::Right, std::string("x"), CollisionRecord{9});
  EXPECT_EQ(seen, (std::vector<std::string>{"4,3,x,9"}));
}

TEST_F(EventDispatchTest, TextPayloadsReachStringListenersHoweverTheyAreRaised) {
  std::vector<std::string> seen;
  EventManager::AddListener<TestEvent, std::string>(&owner, TestEvent::First,
                                                    [&](std::string s) { seen.push_back("value:" + s); });
  EventManager::AddListener<TestEvent, const std::string&>(&owner, TestEvent::First,
                                                           [&](const std::string& s) { seen.push_back("ref:" + s); });

  // A pointer, a writable array, a literal and a std::string are four different argument types.
  // With exact type matching, the three character forms must become std::string before the lookup
  // or they would reach neither listener.
  const char* pointer = "ptr";
  char buffer[] = "buf";
  const std::string text = "str";
  EventManager::TriggerEvent(nullptr, TestEvent::First, "lit");
  EventManager::TriggerEvent(nullptr, TestEvent::First, pointer);
  EventManager::TriggerEvent(nullptr, TestEvent::First, buffer);
  EventManager::TriggerEvent(nullptr, TestEvent::First, text);
  EXPECT_EQ(seen, (std::vector<std::string>{"value:lit", "ref:lit", "value:ptr", "ref:ptr", "value:buf", "ref:buf",
                                            "value:str", "ref:str"}));
}

TEST_F(EventDispatchTest, SenderFilterAdmitsOnlyTheNamedRaiser) {
  auto* go = eng::GameObject::Create("senders");
  auto* engineSender = go->AddComponent<Probe>();
  // Converting to another base may change the address the pointer holds. The identity must still
  // be that of the same engine object, or the filter would reject a raiser named this way.
  eventtest::IReceiver* engineSenderAsInterface = engineSender;
  Owner a, b;

  Listen(&owner, "any");
  Listen(&owner, "from a", 0, &a);
  Listen(&owner, "from engine", 0, engineSender);

  struct Case {
    const char* name;
    ObjectId raiser;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"no raiser", ObjectId{}, {"any"}},
      {"a", ObjectId(&a), {"any", "from a"}},
      {"b", ObjectId(&b), {"any"}},
      {"engine object", ObjectId(engineSender), {"any", "from engine"}},
      {"engine object named through another base", ObjectId(engineSenderAsInterface), {"any", "from engine"}},
      {"the engine object's game object", ObjectId(go), {"any"}},
  };
  // Only the raiser varies here. The component's own game object is a different identity, so
  // raising in its name does not pass the component's filter.
  for (const Case& c : cases) {
    calls.clear();
    Raise(c.raiser);
    EXPECT_EQ(calls, c.expected) << c.name;
  }
}

TEST_F(EventDispatchTest, FilterNamingADestroyedSenderAdmitsNoRaiser) {
  auto* doomed = eng::GameObject::Create("doomed");
  Listen(&owner, "filtered", 0, doomed->AddComponent<Probe>());
  Listen(&owner, "any");
  eng::DestroyImmediate(doomed);

  // A newcomer may even take the freed address; it is still another object.
  auto* newcomer = eng::GameObject::Create("newcomer")->AddComponent<Probe>();
  Raise(newcomer);
  // A raise without a raiser must not pass either: a filter naming a destroyed sender is neither
  // an absent filter nor equal to null. Hence "any" alone, once per raise.
  Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"any", "any"}));
}

TEST_F(EventDispatchTest, RemovalMatchesIdentityByContent) {
  struct Case {
    const char* name;
    std::optional<std::string> removed;
    std::vector<std::string> remaining;
  };
  // An absent identity and an empty one are distinct: removing with nullopt takes only "none", and
  // removing with "" takes only "empty". The entry "other 7" survives throughout because the
  // subscriber has to match as well.
  const Case cases[] = {
      {"identity 7", "7", {"8", "none", "empty", "other 7"}},
      {"no identity", std::nullopt, {"7", "8", "empty", "other 7"}},
      {"empty identity", "", {"7", "8", "none", "other 7"}},
      {"unknown identity", "9", {"7", "8", "none", "empty", "other 7"}},
  };
  Owner other;
  for (const Case& c : cases) {
    EventManager::ResetForTests();
    Listen(&owner, "7", 0, {}, "7");
    Listen(&owner, "8", 0, {}, "8");
    Listen(&owner, "none");
    Listen(&owner, "empty", 0, {}, "");
    Listen(&other, "other 7", 0, {}, "7");
    EventManager::RemoveListener(&owner, TestEvent::First, c.removed);
    calls.clear();
    Raise();
    EXPECT_EQ(calls, c.remaining) << c.name;
  }
}

TEST_F(EventDispatchTest, RemovingFromAnUnusedKeyDoesNothing) {
  Listen(&owner, "kept");
  EventManager::RemoveListener(&owner, TestEvent::Second);
  // Has the same enumerator name as the kept listener's event but belongs to another type, so it
  // must not touch that listener's list.
  EventManager::RemoveListener(&owner, OtherEvent::First, "x");
  Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

TEST_F(EventDispatchTest, CallbacksSurroundOnlyTheOutermostDispatch) {
  WatchCallbacks();
  // Raises a second event from inside the first. The depth goes from 1 to 2 for the inner
  // listener, and no further callbacks are recorded around it, because only a dispatch starting at
  // depth 0 runs them.
  EventManager::AddListener(&owner, TestEvent::First, [&] {
    calls.push_back("outer@" + std::to_string(EventManager::TriggeringEventCount()));
    EventManager::TriggerEvent(nullptr, TestEvent::Second, 5);
    calls.push_back("outer done");
  });
  EventManager::AddListener<TestEvent, int>(&owner, TestEvent::Second, [&](int) {
    calls.push_back("inner@" + std::to_string(EventManager::TriggeringEventCount()));
  });

  Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"before@0", "outer@1", "inner@2", "outer done", "after@0"}));
  EXPECT_EQ(EventManager::TriggeringEventCount(), 0);

  calls.clear();
  // The callbacks are still installed, so the empty record shows that the missing list is noticed
  // before they would run.
  EventManager::TriggerEvent(nullptr, TestEvent::Third);
  EXPECT_TRUE(calls.empty()) << "a value without a list runs no callback";
}

TEST_F(EventDispatchTest, ThrowingListenerEndsTheDispatchAndStillRestoresTheDepth) {
  WatchCallbacks();
  Listen(&owner, "first");
  // Stands between two recording listeners of equal priority. The first has already run, and the
  // exception keeps the last from being reached.
  EventManager::AddListener(&owner, TestEvent::First, [] { throw std::runtime_error("listener failed"); });
  Listen(&owner, "after the throw");

  EXPECT_THROW(Raise(), std::runtime_error);
  // The after callback runs even though an exception is passing, and it already sees the depth
  // back at 0.
  EXPECT_EQ(calls, (std::vector<std::string>{"before@0", "first", "after@0"}));
  EXPECT_EQ(EventManager::TriggeringEventCount(), 0);

  calls.clear();
  EXPECT_THROW(Raise(), std::runtime_error);
  // With the depth stuck at 1, this raise would count as nested and the record would begin with
  // "first".
  EXPECT_EQ(calls.front(), "before@0") << "the next raise is outermost again";
}

TEST_F(EventDispatchTest, ExceptionFromANestedDispatchUnwindsEveryLevel) {
  WatchCallbacks();
  EventManager::AddListener(&owner, TestEvent::First, [&] {
    // The exception starts at depth 2 and passes through both dispatches. Each level has to undo
    // its own count, while the after callback still runs once, for the outermost.
    EventManager::TriggerEvent(nullptr, TestEvent::Second);
    calls.push_back("not reached");
  });
  EventManager::AddListener(&owner, TestEvent::Second, [] { throw std::logic_error("inner failed"); });

  EXPECT_THROW(Raise(), std::logic_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"before@0", "after@0"}));
  EXPECT_EQ(EventManager::TriggeringEventCount(), 0);
}

TEST_F(EventDispatchTest, AfterCallbackThatThrowsWhileAListenerExceptionPassesIsLogged) {
  // An exception escaping during the unwinding for another one would end the program through
  // std::terminate, so the callback's error has to be caught there and logged instead.
  EventManager::AfterTriggerEvent() = [] { throw std::runtime_error("after failed"); };
  EventManager::AddListener(&owner, TestEvent::First, [] { throw std::logic_error("listener failed"); });
  EXPECT_THROW(Raise(), std::logic_error) << "the listener's exception reaches the raiser";
  EXPECT_TRUE(Logged("after failed"));

  // Replaces the throwing listener with one that returns normally. With no other exception on its
  // way, the callback's own can reach the raiser, and the depth must still return to 0.
  EventManager::RemoveListener(&owner, TestEvent::First);
  Listen(&owner, "quiet");
  EXPECT_THROW(Raise(), std::runtime_error) << "without a listener exception the callback's own passes on";
  EXPECT_EQ(EventManager::TriggeringEventCount(), 0);
}

TEST_F(EventDispatchTest, EntryAddedByTheBeforeCallbackRunsInThatDispatch) {
  Listen(&owner, "existing");
  EventManager::BeforeTriggerEvent() = [&] {
    EventManager::BeforeTriggerEvent() = nullptr;
    Listen(&owner, "added by before");
  };
  // The entries to run are taken after the before callback has finished, so its addition joins
  // this dispatch. An entry added by a listener comes too late and waits for the next raise.
  Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"existing", "added by before"}));
}

TEST_F(EventDispatchTest, DestroyedEngineSubscriberIsSkippedButItsEntryStays) {
  WatchCallbacks();
  auto* go = eng::GameObject::Create("subscriber");
  auto* probe = go->AddComponent<Probe>();
  // Taken while the component is alive, because its raw pointer must not be used after the
  // destruction below. The identity remains usable for removing the entry.
  const ObjectId kept(probe);
  EventManager::AddListener<TestEvent, int>(probe, TestEvent::First,
                                            [&](int n) { calls.push_back("called " + std::to_string(n)); });
  EventManager::TriggerEvent(nullptr, TestEvent::First, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"before@0", "called 1", "after@0"}));

  eng::DestroyImmediate(go);
  calls.clear();
  // The entry of the destroyed subscriber still keeps the list non-empty, so the callbacks run
  // around a dispatch that calls nobody.
  EventManager::TriggerEvent(nullptr, TestEvent::First, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"before@0", "after@0"})) << "skipped, but the key still has its entry";

  EventManager::RemoveListener(kept, TestEvent::First);
  calls.clear();
  EventManager::TriggerEvent(nullptr, TestEvent::First, 3);
  EXPECT_TRUE(calls.empty()) << "removal by the kept identity emptied and dropped the key";
}

TEST_F(EventDispatchTest, MemberFunctionListenersBindTheirSubscriber) {
  auto* probe = eng::GameObject::Create("probe")->AddComponent<Probe>();
  // The payload type comes from the member function's parameter, so both functions can share one
  // event: the int 6 reaches only OnCount and the direction only Receive.
  EventManager::AddListener(probe, TestEvent::First, &Probe::OnCount);
  EventManager::AddListener(probe, TestEvent::First, &Probe::Receive);
  EventManager::TriggerEvent(nullptr, TestEvent::First, 6);
  EventManager::TriggerEvent(nullptr, TestEvent::First, ContactDir::Left);
  EXPECT_EQ(probe->counts, (std::vector<int>{6}));
  EXPECT_EQ(probe->received, (std::vector<ContactDir>{ContactDir::Left}));

  // Both entries were added without an identity, so one call removes them together, and the 7
  // raised next leaves the counts at {6}.
  EventManager::RemoveListener(probe, TestEvent::First);
  EventManager::TriggerEvent(nullptr, TestEvent::First, 7);
  EXPECT_EQ(probe->counts, (std::vector<int>{6}));
}

TEST_F(EventDispatchTest, ValuesWhoseKeyArithmeticOverflowsStillReachTheirListeners) {
  // Max + 1 * 1000000 passes INT32_MAX and wraps.
  EventManager::AddListener(&owner, ExtremeEvent::Max, [&] { calls.push_back("max"); });
  EventManager::AddListener(&owner, ExtremeEvent::Min, [&] { calls.push_back("min"); });
  EventManager::TriggerEvent(nullptr, ExtremeEvent::Max);
  EventManager::TriggerEvent(nullptr, ExtremeEvent::Min);
  EXPECT_EQ(calls, (std::vector<std::string>{"max", "min"}));

  // The wrapped key is the two's-complement one: a getter under that integer key answers the event key.
  constexpr std::int32_t kWrapped = std::numeric_limits<std::int32_t>::min() + eventtest::kFirstTypeKeyBase - 1;
  // One step past INT32_MAX is INT32_MIN, so adding the base of 1000000 ends at INT32_MIN +
  // 999999. The getter answers only if the event key wraps to exactly that number, which also
  // requires ExtremeEvent to be the first type used in this test.
  EventManager::RegistDataProvider<int>(&owner, kWrapped, [] { return 42; });
  EXPECT_EQ(EventManager::RequestData<int>(&owner, ExtremeEvent::Max, [](int) { return true; }), 42);
}

TEST_F(EventDispatchTest, NullSubscriberEntriesAreCalled) {
  // A null subscriber is not treated like a destroyed one: its entry is called on each raise until
  // it is removed.
  Listen(nullptr, "orphan");
  Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"orphan"}));
}

}  // namespace
