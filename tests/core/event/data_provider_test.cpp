/*
 * Checks the two ways of requesting data through the static EventManager. Getters return a value
 * and are tried in priority order until the requester's condition accepts one; request callbacks
 * instead write into one shared holder during a normal dispatch, and what it holds at the end is
 * the answer. Providers share their lists with plain listeners. A list is found by an integer key,
 * which for an enumeration value is built from the number its type got on first use, so tests that
 * spell out such keys depend on which type is used first. A request that nobody answers returns
 * the type's default.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event/event_manager.h"
#include "engine/core/game_object.h"
#include "event_test_types.h"
#include "support/headless_fixture.h"

namespace {

using EventManageNs::DataCache;
using EventManageNs::EventManager;
using EventManageNs::ObjectId;
using EventManageNs::RequestDelegate;
using eventtest::Owner;
using eventtest::Probe;
using eventtest::TestEvent;

class DataProviderTest : public testsupport::HeadlessTest {
 protected:
  Owner provider, requester;
};

TEST_F(DataProviderTest, GettersAreTriedInPriorityOrderUntilOnePassesTheCondition) {
  struct Case {
    const char* name;
    int threshold;
    int expected;
  };
  // The getters are asked in the order 4, 9, 12. Threshold 5 rejects 4 and stops at 9, although 12
  // would pass as well; threshold 20 rejects all three and leaves int's default 0.
  const Case cases[] = {
      {"first value above 5", 5, 9},
      {"first value above 0", 0, 4},
      {"first value above 10", 10, 12},
      {"none above 20 gives the default", 20, 0},
  };
  // Added out of order; the values 4, 9, 12 sit at priorities 0, 1, 2.
  EventManager::RegistDataProvider<int>(&provider, 77, [] { return 12; }, 2);
  EventManager::RegistDataProvider<int>(&provider, 77, [] { return 4; }, 0);
  EventManager::RegistDataProvider<int>(&provider, 77, [] { return 9; }, 1);
  for (const Case& c : cases) {
    EXPECT_EQ(EventManager::RequestData<int>(&requester, 77, [&](int v) { return v > c.threshold; }), c.expected)
        << c.name;
  }
}

TEST_F(DataProviderTest, OnlyGettersOfExactlyTheRequestedTypeAnswer) {
  // Four entries of different types share one key. The long 5 must not be converted to answer the
  // int request, and the double request finds no getter at all, although int and long could both
  // be widened to it.
  EventManager::RegistDataProvider<long>(&provider, TestEvent::First, [] { return 5L; });
  EventManager::AddListener(&provider, TestEvent::First, [] { FAIL() << "a listener is no getter"; });
  EventManager::RegistDataProvider<std::string>(&provider, TestEvent::First, [] { return std::string("text"); });
  EventManager::RegistDataProvider<int>(&provider, TestEvent::First, [] { return 3; });

  // Generic because the same condition is used for int, long, std::string and double requests. It
  // accepts everything, so the type match alone decides who answers.
  const auto any = [](const auto&) { return true; };
  EXPECT_EQ(EventManager::RequestData<int>(&requester, TestEvent::First, any), 3);
  EXPECT_EQ(EventManager::RequestData<long>(&requester, TestEvent::First, any), 5L);
  EXPECT_EQ(EventManager::RequestData<std::string>(&requester, TestEvent::First, any), "text");
  EXPECT_EQ(EventManager::RequestData<double>(&requester, TestEvent::First, any), 0.0);
}

TEST_F(DataProviderTest, EachKeyFormReachesOnlyItsOwnProviders) {
  EventManager::RegistDataProvider<int>(&provider, 5, [] { return 1; });
  EventManager::RegistDataProvider<int>(&provider, [] { return 2; });
  EventManager::RegistDataProvider<int>(&provider, TestEvent::Second, [] { return 3; });
  // Sits one above ConstKey, so a keyless request that missed its key by one would return 4
  // instead of 2.
  EventManager::RegistDataProvider<int>(&provider, EventManager::ConstKey + 1, [] { return 4; });

  const auto any = [](int) { return true; };
  EXPECT_EQ(EventManager::RequestData<int>(&requester, 5, any), 1);
  EXPECT_EQ(EventManager::RequestData<int>(&requester, any), 2);
  // Naming ConstKey reaches the same list as giving no key, hence the same 2 as the line before.
  EXPECT_EQ(EventManager::RequestData<int>(&requester, EventManager::ConstKey, any), 2);
  EXPECT_EQ(EventManager::RequestData<int>(&requester, TestEvent::Second, any), 3);
  EXPECT_EQ(EventManager::RequestData<int>(&requester, TestEvent::First, any), 0);
  EXPECT_EQ(EventManager::RequestDataTypeKey<int>(&requester, any), 0) << "no provider under the type key";
}

TEST_F(DataProviderTest, TypeKeyIsTheTypeNumberItself) {
  // TestEvent is the first type in use (number 1), int the second: the type key of int is 2.
  EventManager::AddListener(&provider, TestEvent::First, [] {});
  // Registering under a plain integer key uses up no type number, so int gets number 2 only
  // through the request below. Without the listener above, int would be the first type and its key
  // would be 1.
  EventManager::RegistDataProvider<int>(&provider, 2, [] { return 8; });
  EXPECT_EQ(EventManager::RequestDataTypeKey<int>(&requester, [](int) { return true; }), 8);
}

TEST_F(DataProviderTest, TypeNumbersFollowFirstUseAndRestartAfterAReset) {
  const auto any = [](int) { return true; };
  const auto registerByNumber = [&] {
    // The key of an enumeration value is its type's number times the base plus the value. Here the
    // value is 0, so these two keys stand for First of whichever enumeration is used first and
    // second.
    EventManager::RegistDataProvider<int>(&provider, 1 * eventtest::kFirstTypeKeyBase, [] { return 1; });
    EventManager::RegistDataProvider<int>(&provider, 2 * eventtest::kFirstTypeKeyBase, [] { return 2; });
  };
  registerByNumber();
  // This request is the first use of OtherEvent, which takes number 1 and so finds the getter
  // returning 1. TestEvent follows with number 2.
  EXPECT_EQ(EventManager::RequestData<int>(&requester, eventtest::OtherEvent::First, any), 1);
  EXPECT_EQ(EventManager::RequestData<int>(&requester, TestEvent::First, any), 2);

  // Starts the numbering again, so the reversed order of requests below swaps the answers. The
  // getters have to be registered anew because the reset drops the lists as well.
  EventManager::ResetForTests();
  registerByNumber();
  EXPECT_EQ(EventManager::RequestData<int>(&requester, TestEvent::First, any), 1);
  EXPECT_EQ(EventManager::RequestData<int>(&requester, eventtest::OtherEvent::First, any), 2);
}

TEST_F(DataProviderTest, GetterOfADestroyedProviderIsPassedOver) {
  auto* go = eng::GameObject::Create("provider");
  EventManager::RegistDataProvider<int>(go->AddComponent<Probe>(), 3, [] { return 1; });
  EventManager::RegistDataProvider<int>(&provider, 3, [] { return 2; }, 1);
  eng::DestroyImmediate(go);
  // The condition accepts any value, so an answer of 1 would mean that the destroyed component's
  // getter had still been asked.
  EXPECT_EQ(EventManager::RequestData<int>(&requester, 3, [](int) { return true; }), 2);
}

TEST_F(DataProviderTest, ExceptionsFromGettersAndConditionsReachTheRequester) {
  EventManager::RegistDataProvider<int>(&provider, 1, [] { return 1; });
  EventManager::RegistDataProvider<int>(&provider, 2, []() -> int { throw std::runtime_error("getter failed"); });
  // The getter and the condition throw different exception types, so each check shows which of the
  // two failed and that the exception arrives unchanged.
  EXPECT_THROW(EventManager::RequestData<int>(&requester, 2, [](int) { return true; }), std::runtime_error);
  EXPECT_THROW(EventManager::RequestData<int>(&requester, 1, [](int) -> bool { throw std::logic_error("no"); }),
               std::logic_error);
  // A count left above zero would make the next raise look nested, and its before and after
  // callbacks would not run.
  EXPECT_EQ(EventManager::TriggeringEventCount(), 0);
}

TEST_F(DataProviderTest, RequestCallbacksRunInOrderAndTheLastWriterWins) {
  Owner second, silent;
  EventManager::RegistDataProvider<int, TestEvent>(&provider, TestEvent::First, [](int& data) { data = 10; });
  // Adds to what the first provider wrote: 10 + 5 = 15. In the opposite order the result would be
  // 10, so 15 proves both the shared holder and the order. The silent provider shows that not
  // writing keeps the value.
  EventManager::RegistDataProvider<int, TestEvent>(&second, TestEvent::First, [](int& data) { data += 5; });
  EventManager::RegistDataProvider<int, TestEvent>(&silent, TestEvent::First, [](int&) {});
  // The inner parentheses keep the macro from splitting its arguments at the comma between the
  // template arguments.
  EXPECT_EQ((EventManager::RequestData<int, TestEvent>(&requester, TestEvent::First)), 15);

  EXPECT_EQ((EventManager::RequestData<int, TestEvent>(&requester, TestEvent::Second)), 0) << "no provider";
  EXPECT_EQ((EventManager::RequestData<std::string, TestEvent>(&requester, TestEvent::First)), "")
      << "providers of another type do not run";
}

TEST_F(DataProviderTest, RequestCallbacksReceiveTheParametersBeforeTheValue) {
  // The template list names the data type first, but the callable takes it last, after the
  // parameters. Called with 3, "ab" and 'z', it writes "3abz".
  const RequestDelegate<std::string, int, std::string, char> joiner = [](int n, const std::string& s, char c,
                                                                          std::string& data) {
    data = std::to_string(n) + s + c;
  };
  EventManager::RegistDataProvider<std::string, TestEvent, int, std::string, char>(&provider, TestEvent::First,
                                                                                   joiner);
  // Shares the key with the joiner. The data type and the parameter types together decide which of
  // the two a request runs.
  EventManager::RegistDataProvider<int, TestEvent, int>(&provider, TestEvent::First,
                                                        [](int n, int& data) { data = n * 2; });

  EXPECT_EQ((EventManager::RequestData<std::string, TestEvent, int, std::string, char>(&requester, TestEvent::First,
                                                                                       3, "ab", 'z')),
            "3abz");
  EXPECT_EQ((EventManager::RequestData<int, TestEvent, int>(&requester, TestEvent::First, 21)), 42);
  EXPECT_EQ((EventManager::RequestData<int, TestEvent, long>(&requester, TestEvent::First, 21L)), 0)
      << "parameters of other types reach no provider";
}

TEST_F(DataProviderTest, RequestCallbackRequestIsAFullDispatch) {
  std::vector<std::string> calls;
  EventManager::BeforeTriggerEvent() = [&] { calls.push_back("before"); };
  EventManager::AfterTriggerEvent() = [&] { calls.push_back("after"); };
  EventManager::RegistDataProvider<int, TestEvent>(&provider, TestEvent::First, [&](int& data) {
    // A recorded depth of 1 shows that the request counts as a running dispatch, like any raise.
    calls.push_back("provider@" + std::to_string(EventManager::TriggeringEventCount()));
    data = 1;
  });
  // A request raises the event with a pointer to its holder as payload, so a plain listener for
  // that pointer type takes part. It sees the 1 the provider just wrote, and its own 2 becomes the
  // answer.
  EventManager::AddListener<TestEvent, DataCache<int>*>(&provider, TestEvent::First, [&](DataCache<int>* holder) {
    calls.push_back("listener saw " + std::to_string(holder->data));
    holder->data = 2;
  });
  Owner filtered;
  EventManager::AddListener<TestEvent, DataCache<int>*>(
      &provider, TestEvent::First, [&](DataCache<int>*) { calls.push_back("filtered"); }, 0, &filtered);

  EXPECT_EQ((EventManager::RequestData<int, TestEvent>(&requester, TestEvent::First)), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "provider@1", "listener saw 1", "after"}))
      << "the requester is the raiser, so another sender filter skips";
}

TEST_F(DataProviderTest, UnregisterByKeyTakesEveryEntryOfTheProviderAndKeepsTheKey) {
  // TestEvent is the first type in use, so the integer key below is the key of TestEvent::First.
  constexpr std::int32_t kKey = eventtest::kFirstTypeKeyBase + static_cast<int>(TestEvent::First);
  Owner other;
  int calls = 0;
  int befores = 0;
  EventManager::BeforeTriggerEvent() = [&] { ++befores; };
  EventManager::AddListener(&provider, TestEvent::First, [&] { ++calls; }, 0, {}, "tagged");
  EventManager::AddListener(&provider, TestEvent::First, [&] { ++calls; });
  EventManager::RegistDataProvider<int>(&provider, kKey, [] { return 1; });
  EventManager::RegistDataProvider<int>(&other, kKey, [] { return 2; }, 1);

  // One call removes three entries: the tagged listener, the untagged one and the getter. Identity
  // and entry type play no part when the integer key is used. The other provider's getter remains
  // and answers 2 below.
  EventManager::UnRegistDataProvider(&provider, kKey);
  EventManager::TriggerEvent(nullptr, TestEvent::First);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(befores, 1);
  EXPECT_EQ(EventManager::RequestData<int>(&requester, kKey, [](int) { return true; }), 2);

  // This empties the list, yet the raise that follows still runs the before callback, because
  // removal by integer key leaves the empty list in place.
  EventManager::UnRegistDataProvider(&other, kKey);
  EventManager::TriggerEvent(nullptr, TestEvent::First);
  EXPECT_EQ(befores, 2) << "the emptied list stays under its key";
}

TEST_F(DataProviderTest, UnregisterWithoutKeyWorksUnderConstKey) {
  EventManager::RegistDataProvider<int>(&provider, [] { return 1; });
  EventManager::RegistDataProvider<int>(&provider, 9, [] { return 2; });
  // Touches only the list under ConstKey; the getter the same provider has under key 9 must still
  // answer.
  EventManager::UnRegistDataProvider(&provider);
  const auto any = [](int) { return true; };
  EXPECT_EQ(EventManager::RequestData<int>(&requester, any), 0);
  EXPECT_EQ(EventManager::RequestData<int>(&requester, 9, any), 2);
}

TEST_F(DataProviderTest, UnregisterByEventKeyIsRemovalWithoutIdentity) {
  int befores = 0;
  EventManager::BeforeTriggerEvent() = [&] { ++befores; };
  std::vector<std::string> calls;
  EventManager::RegistDataProvider<int, TestEvent>(&provider, TestEvent::First, [&](int&) { calls.push_back("p"); });
  EventManager::AddListener(&provider, TestEvent::Second, [&] { calls.push_back("tagged"); }, 0, {}, "t");
  EventManager::AddListener(&provider, TestEvent::Second, [&] { calls.push_back("plain"); });

  // With an event key this removes only entries added without an identity, so "plain" goes and
  // "tagged" stays. The integer form would have taken both.
  EventManager::UnRegistDataProvider(&provider, TestEvent::Second);
  EventManager::TriggerEvent(nullptr, TestEvent::Second);
  EXPECT_EQ(calls, (std::vector<std::string>{"tagged"}));

  EventManager::UnRegistDataProvider(&provider, TestEvent::First);
  // Drops the count left by the raise of Second above, so that a 0 after the request proves the
  // request found no list and ran no callback.
  befores = 0;
  EXPECT_EQ((EventManager::RequestData<int, TestEvent>(&requester, TestEvent::First)), 0);
  EXPECT_EQ(befores, 0) << "the emptied key is dropped";
}

TEST_F(DataProviderTest, ClearBadEventRemovesNullAndDestroyedSubscribers) {
  auto* go = eng::GameObject::Create("subscriber");
  auto* doomed = go->AddComponent<Probe>();
  // The doomed handler captures a copy of this pointer, so the use count tells whether the handler
  // still exists: 2 while its entry is stored, 1 once it is destroyed.
  auto token = std::make_shared<int>(0);
  std::vector<std::string> calls;
  int befores = 0;
  EventManager::BeforeTriggerEvent() = [&] { ++befores; };
  EventManager::AddListener(nullptr, TestEvent::First, [&] { calls.push_back("null"); });
  EventManager::AddListener(doomed, TestEvent::First, [&, token] { calls.push_back("doomed"); });
  EventManager::AddListener(&provider, TestEvent::First, [&] { calls.push_back("live"); });
  EventManager::AddListener(nullptr, TestEvent::Second, [&] { calls.push_back("null only"); });
  eng::DestroyImmediate(go);
  // Destroying the game object alone leaves the entry and its handler in the list; only the purge
  // below releases them.
  ASSERT_EQ(token.use_count(), 2);

  EventManager::ClearBadEvent();
  EXPECT_EQ(token.use_count(), 1) << "the destroyed subscriber's entry and its handler are gone";
  // A listener with a null subscriber would normally run, so its absence from the record is the
  // work of the purge.
  EventManager::TriggerEvent(nullptr, TestEvent::First);
  EventManager::TriggerEvent(nullptr, TestEvent::Second);
  EXPECT_EQ(calls, (std::vector<std::string>{"live"}));
  EXPECT_EQ(befores, 2) << "a list left empty stays under its key";
}

}  // namespace
