#include "core/event/event_manager.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/reset_hooks.h"

namespace EventManageNs {
namespace {

struct State {
  State() { eng::RegisterResetHook(&EventManager::ResetForTests); }

  // A list is shared with the dispatches walking it; a change while one walks it makes a new list.
  std::unordered_map<std::int32_t, std::shared_ptr<std::vector<EventInfo>>> _eventDic;
  std::unordered_map<std::type_index, std::int32_t> _typeHashCache;
  std::uint64_t generation = 1;
  std::int32_t triggeringEventCount = 0;
  std::function<void()> beforeTriggerEvent;
  std::function<void()> afterTriggerEvent;
};

// Made on first use, so that a raise from any static initialiser finds it ready.
State& GetState() {
  static State state;
  return state;
}

std::vector<EventInfo>& Writable(std::shared_ptr<std::vector<EventInfo>>& list) {
  if (list.use_count() > 1) list = std::make_shared<std::vector<EventInfo>>(*list);
  return *list;
}

template <class Predicate>
void RemoveFrom(std::shared_ptr<std::vector<EventInfo>>& list, Predicate remove) {
  if (std::none_of(list->begin(), list->end(), remove)) return;
  std::erase_if(Writable(list), remove);
}

}  // namespace

std::int32_t EventManager::TriggeringEventCount() { return GetState().triggeringEventCount; }
std::function<void()>& EventManager::BeforeTriggerEvent() { return GetState().beforeTriggerEvent; }
std::function<void()>& EventManager::AfterTriggerEvent() { return GetState().afterTriggerEvent; }

EventManager::DispatchScope::DispatchScope() : exceptionsAtEntry_(std::uncaught_exceptions()) {
  State& state = GetState();
  if (state.triggeringEventCount == 0 && state.beforeTriggerEvent) {
    // A copy, so the callback may reassign itself.
    const std::function<void()> before = state.beforeTriggerEvent;
    before();
    calledBefore_ = true;
  }
  ++state.triggeringEventCount;
}

EventManager::DispatchScope::~DispatchScope() noexcept(false) {
  State& state = GetState();
  --state.triggeringEventCount;
  if (state.triggeringEventCount != 0 || !state.afterTriggerEvent) return;
  const std::function<void()> after = state.afterTriggerEvent;
  if (std::uncaught_exceptions() == exceptionsAtEntry_) {
    after();
    return;
  }
  // A handler's exception is on its way to the raiser, and C++ cannot carry a second one beside it.
  try {
    after();
  } catch (const std::exception& e) {
    eng::Log::ErrorF("AfterTriggerEvent threw while a listener's exception was passing: {}", e.what());
  } catch (...) {
    eng::Log::Error("AfterTriggerEvent threw while a listener's exception was passing");
  }
}

std::uint64_t EventManager::StateGeneration() { return GetState().generation; }

std::int32_t EventManager::TypeHash(std::type_index type) {
  auto& cache = GetState()._typeHashCache;
  if (const auto found = cache.find(type); found != cache.end()) return found->second;
  // Small positive numbers in order of first use: with enumeration values in [0, 1000000) and fewer than 1000 types
  // no two event keys coincide, none meets ConstKey, and none meets a type key (which is H itself).
  const auto hash = static_cast<std::int32_t>(cache.size() + 1);
  cache.emplace(type, hash);
  return hash;
}

std::shared_ptr<const EventManager::EventList> EventManager::FindList(std::int32_t key) {
  const auto& dic = GetState()._eventDic;
  const auto found = dic.find(key);
  if (found == dic.end()) return nullptr;
  return found->second;
}

void EventManager::AddEntry(std::int32_t key, EventInfo info) {
  auto& list = GetState()._eventDic[key];
  if (!list) list = std::make_shared<EventList>();
  EventList& entries = Writable(list);
  // After every entry of lower or equal priority: entries of one priority keep the order in which they were added.
  const auto at = std::upper_bound(entries.begin(), entries.end(), info.piority,
                                   [](std::int32_t piority, const EventInfo& entry) { return piority < entry.piority; });
  entries.insert(at, std::move(info));
}

void EventManager::RemoveListenerAt(std::int32_t key, const ObjectId& subscriber,
                                    const std::optional<std::string>& identity) {
  auto& dic = GetState()._eventDic;
  const auto found = dic.find(key);
  if (found == dic.end()) return;
  RemoveFrom(found->second,
             [&](const EventInfo& entry) { return entry.subscriber == subscriber && entry.identity == identity; });
  if (found->second->empty()) dic.erase(found);
}

void EventManager::UnRegistDataProvider(const ObjectId& dataProvider, std::int32_t key) {
  auto& dic = GetState()._eventDic;
  const auto found = dic.find(key);
  if (found == dic.end()) return;
  RemoveFrom(found->second, [&](const EventInfo& entry) { return entry.subscriber == dataProvider; });
}

void EventManager::UnRegistDataProvider(const ObjectId& dataProvider) { UnRegistDataProvider(dataProvider, ConstKey); }

void EventManager::ClearBadEvent() {
  for (auto& [key, list] : GetState()._eventDic) {
    RemoveFrom(list, [](const EventInfo& entry) { return entry.subscriber.IsNone(); });
  }
}

void EventManager::ResetForTests() {
  State& state = GetState();
  state._eventDic.clear();
  state._typeHashCache.clear();
  ++state.generation;
  state.triggeringEventCount = 0;
  state.beforeTriggerEvent = nullptr;
  state.afterTriggerEvent = nullptr;
}

}  // namespace EventManageNs
