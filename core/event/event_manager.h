#pragma once
// The game's publish/subscribe bus, with process-wide state. An event is one value of an event enumeration; a raise
// calls that value's listeners synchronously, in ascending priority, over a snapshot of the list taken as it starts
// (after the Before callback): entries removed meanwhile still run, entries added meanwhile wait for the next raise.
// The same keyed lists hold data providers: getters tried in priority order, or request callbacks reached through a
// raise.
//
// Payloads travel decayed, text as std::string; a listener matches a raise when its parameters, decayed, are exactly
// the raise's payload types (taking `const std::string&` or `std::string` is the same listener). Entries whose
// subscriber is an engine object destroyed since are passed over but stay until removed; a sender filter naming a
// destroyed object admits no raiser.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/event/data_cache.h"
#include "core/event/event_handler.h"
#include "core/event/event_info.h"
#include "core/event/object_id.h"
#include "engine/core/math/wrap.h"

namespace EventManageNs {

class EventManager {
 public:
  EventManager() = delete;

  // Key of the providers registered without one.
  static constexpr std::int32_t ConstKey = 1000000009;

  // Depth of the dispatches in progress.
  static std::int32_t TriggeringEventCount();
  // Called around the outermost dispatch only; anyone may assign them.
  static std::function<void()>& BeforeTriggerEvent();
  static std::function<void()>& AfterTriggerEvent();

  // Listeners. P are the payload types; F must be callable with them. No duplicate test: adding twice calls twice.
  template <class E, class... P, class F>
    requires std::is_enum_v<E> && (sizeof...(P) <= 4) && std::is_invocable_v<F&, const detail::Payload<P>&...>
  static void AddListener(const ObjectId& subscriber, E enumValue, F&& listener, std::int32_t piority = 0,
                          const ObjectId& eventSender = {}, std::optional<std::string> identity = std::nullopt) {
    static_assert((detail::kAcceptedListenerParameter<P> && ...),
                  "a listener takes its payload by value or by const reference");
    using Handler = detail::ListenerOf<std::decay_t<F>, detail::Payload<P>...>;
    AddEntry(GetTypeHash(enumValue), EventInfo{piority, subscriber, eventSender,
                                               std::make_shared<const Handler>(std::forward<F>(listener)),
                                               std::move(identity)});
  }

  // A member function of the subscriber; the payload types come from its parameters.
  template <class E, class T, class... P>
    requires std::is_enum_v<E> && (sizeof...(P) <= 4)
  static void AddListener(T* subscriber, E enumValue, void (std::type_identity_t<T>::*method)(P...),
                          std::int32_t piority = 0, const ObjectId& eventSender = {},
                          std::optional<std::string> identity = std::nullopt) {
    static_assert((detail::kAcceptedListenerParameter<P> && ...),
                  "a listener takes its payload by value or by const reference");
    AddListener<E, P...>(
        subscriber, enumValue,
        [subscriber, method](const detail::Payload<P>&... payload) { (subscriber->*method)(payload...); },
        piority, eventSender, std::move(identity));
  }

  // Removes every entry of the subscriber under the value whose identity equals this one (none only matches none),
  // whatever its handler. The key goes once its list is empty.
  template <class E>
    requires std::is_enum_v<E>
  static void RemoveListener(const ObjectId& subscriber, E enumValue,
                             const std::optional<std::string>& identity = std::nullopt) {
    RemoveListenerAt(GetTypeHash(enumValue), subscriber, identity);
  }

  // Calls the listeners whose parameters are exactly the payload types and whose sender filter is unset or names
  // the raiser. A throwing listener ends the dispatch; the exception passes on to the raiser.
  template <class E, class... A>
    requires std::is_enum_v<E> && (sizeof...(A) <= 4)
  static void TriggerEvent(const ObjectId& eventTrigger, E enumValue, const A&... payload) {
    Dispatch<detail::Payload<A>...>(eventTrigger, GetTypeHash(enumValue), payload...);
  }

  // Getter providers, under an integer key, an event key or ConstKey.
  template <class DataType, class F>
    requires std::is_invocable_r_v<DataType, F&>
  static void RegistDataProvider(const ObjectId& dataProvider, std::int32_t key, F&& getter,
                                 std::int32_t piority = 0) {
    AddGetter<DataType>(dataProvider, key, std::forward<F>(getter), piority);
  }
  template <class DataType, class TKeyType, class F>
    requires std::is_enum_v<TKeyType> && std::is_invocable_r_v<DataType, F&>
  static void RegistDataProvider(const ObjectId& dataProvider, TKeyType enumValue, F&& getter,
                                 std::int32_t piority = 0) {
    AddGetter<DataType>(dataProvider, GetTypeHash(enumValue), std::forward<F>(getter), piority);
  }
  template <class DataType, class F>
    requires std::is_invocable_r_v<DataType, F&>
  static void RegistDataProvider(const ObjectId& dataProvider, F&& getter, std::int32_t piority = 0) {
    AddGetter<DataType>(dataProvider, ConstKey, std::forward<F>(getter), piority);
  }

  // A request-callback provider: a listener with priority 0 that takes the request's holder and parameters TP and
  // calls func(params..., holder.data). func has the shape of RequestDelegate<DataType, TP...>.
  template <class DataType, class TKeyType, class... TP, class F>
    requires std::is_enum_v<TKeyType> && (sizeof...(TP) <= 3) &&
             std::is_invocable_v<F&, const detail::Payload<TP>&..., DataType&>
  static void RegistDataProvider(const ObjectId& dataProvider, TKeyType enumValue, F&& func) {
    AssertDataType<DataType>();
    AddListener<TKeyType, DataCache<DataType>*, detail::Payload<TP>...>(
        dataProvider, enumValue,
        [func = std::forward<F>(func)](DataCache<DataType>* holder, const detail::Payload<TP>&... params) mutable {
          func(params..., holder->data);
        });
  }

  // Removes every entry of the provider under the key, whatever its identity or handler; the key stays even when
  // its list is now empty.
  static void UnRegistDataProvider(const ObjectId& dataProvider, std::int32_t key);
  static void UnRegistDataProvider(const ObjectId& dataProvider);
  // The same as RemoveListener of the provider with no identity.
  template <class TKeyType>
    requires std::is_enum_v<TKeyType>
  static void UnRegistDataProvider(const ObjectId& dataProvider, TKeyType keyType) {
    RemoveListener(dataProvider, keyType, std::nullopt);
  }

  // The first value of a getter of exactly DataType, in priority order, that passes the condition; else
  // DataType's default value. Runs no dispatch and ignores the requester.
  template <class DataType, class C>
    requires std::predicate<C&, const DataType&>
  static DataType RequestData(const ObjectId& requester, std::int32_t key, C&& condition) {
    (void)requester;
    return FirstAccepted<DataType>(key, condition);
  }
  template <class DataType, class C>
    requires std::predicate<C&, const DataType&>
  static DataType RequestData(const ObjectId& requester, C&& condition) {
    (void)requester;
    return FirstAccepted<DataType>(ConstKey, condition);
  }
  template <class DataType, class TKeyType, class C>
    requires std::is_enum_v<TKeyType> && std::predicate<C&, const DataType&>
  static DataType RequestData(const ObjectId& requester, TKeyType enumValue, C&& condition) {
    (void)requester;
    return FirstAccepted<DataType>(GetTypeHash(enumValue), condition);
  }
  // Under the key that stands for DataType itself.
  template <class DataType, class C>
    requires std::predicate<C&, const DataType&>
  static DataType RequestDataTypeKey(const ObjectId& requester, C&& condition) {
    (void)requester;
    return FirstAccepted<DataType>(TypeHashOf<DataType>(), condition);
  }

  // Raises the value with a fresh holder and the parameters; every matching request-callback provider runs and the
  // last one that writes wins. The parameter types TP are given explicitly.
  template <class DataType, class TKeyType, class... TP>
    requires std::is_enum_v<TKeyType> && (sizeof...(TP) <= 3)
  static DataType RequestData(const ObjectId& requester, TKeyType enumValue,
                              std::type_identity_t<const TP&>... params) {
    AssertDataType<DataType>();
    DataCache<DataType> holder;
    DataCache<DataType>* const holderRef = &holder;
    Dispatch<DataCache<DataType>*, detail::Payload<TP>...>(requester, GetTypeHash(enumValue), holderRef, params...);
    return std::move(holder.data);
  }

  // Removes the entries whose subscriber is none: null, or an engine object destroyed since. Emptied lists stay.
  static void ClearBadEvent();

  // Empties the whole state; run by the engine's reset hooks so that every test starts clean.
  static void ResetForTests();

 private:
  using EventList = std::vector<EventInfo>;

  // Counts one dispatch and runs the callbacks around the outermost one, also when a handler throws.
  class DispatchScope {
   public:
    DispatchScope();
    ~DispatchScope() noexcept(false);
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

    bool calledBefore() const { return calledBefore_; }

   private:
    int exceptionsAtEntry_;
    bool calledBefore_ = false;
  };

  static constexpr std::int32_t kTypeHashScale = 1000000;

  // The key of an event value: value + H(E) * 1000000, wrapping in 32 bits.
  template <class E>
  static std::int32_t GetTypeHash(E enumValue) {
    static_assert(sizeof(std::underlying_type_t<E>) <= sizeof(std::int32_t),
                  "event enumerations have 32-bit values");
    return KeyOf(TypeHashOf<E>(), static_cast<std::int32_t>(enumValue));
  }
  // H(T) from _typeHashCache, remembered per type so that a raise does not hash the type's name again; a reset of
  // the state makes the remembered number stale.
  template <class T>
  static std::int32_t TypeHashOf() {
    static std::uint64_t seenGeneration = 0;
    static std::int32_t hash = 0;
    if (seenGeneration != StateGeneration()) {
      hash = TypeHash(typeid(T));
      seenGeneration = StateGeneration();
    }
    return hash;
  }
  static std::int32_t KeyOf(std::int32_t typeHash, std::int32_t value) {
    return eng::WrapAdd(value, eng::WrapMul(typeHash, kTypeHashScale));
  }
  // H: fixed per type for the run, memoised on first use.
  static std::int32_t TypeHash(std::type_index type);
  // Changes whenever the state is emptied; never 0.
  static std::uint64_t StateGeneration();

  // The key's list as it is now (later changes make a new list), or null when the key has none.
  static std::shared_ptr<const EventList> FindList(std::int32_t key);
  static void AddEntry(std::int32_t key, EventInfo info);
  static void RemoveListenerAt(std::int32_t key, const ObjectId& subscriber,
                               const std::optional<std::string>& identity);

  template <class DataType>
  static constexpr void AssertDataType() {
    static_assert(std::is_same_v<DataType, std::decay_t<DataType>> && !std::is_void_v<DataType>,
                  "requested data is a plain value type");
  }

  template <class DataType, class F>
  static void AddGetter(const ObjectId& dataProvider, std::int32_t key, F&& getter, std::int32_t piority) {
    AssertDataType<DataType>();
    using Handler = detail::GetterOf<std::decay_t<F>, DataType>;
    AddEntry(key, EventInfo{piority, dataProvider, {}, std::make_shared<const Handler>(std::forward<F>(getter)),
                            std::nullopt});
  }

  template <class DataType, class C>
  static DataType FirstAccepted(std::int32_t key, C& condition) {
    AssertDataType<DataType>();
    const std::shared_ptr<const EventList> list = FindList(key);
    if (!list) return DataType{};
    const std::type_info& signature = detail::Getter<DataType>::Signature();
    for (const EventInfo& info : *list) {
      if (!info.action->Has(signature) || info.subscriber.IsDestroyed()) continue;
      DataType value = static_cast<const detail::Getter<DataType>&>(*info.action).Get();
      if (condition(std::as_const(value))) return value;
    }
    return DataType{};
  }

  template <class... D>
  static void Dispatch(const ObjectId& eventTrigger, std::int32_t key, const D&... payload) {
    std::shared_ptr<const EventList> snapshot = FindList(key);
    if (!snapshot) return;
    const DispatchScope scope;
    // Entries the Before callback added belong to this dispatch.
    if (scope.calledBefore()) snapshot = FindList(key);
    if (!snapshot) return;
    const std::type_info& signature = detail::Listener<D...>::Signature();
    for (const EventInfo& info : *snapshot) {
      if (!info.action->Has(signature)) continue;
      if (!info.eventSender.IsNull() && !(info.eventSender == eventTrigger)) continue;
      if (info.subscriber.IsDestroyed()) continue;
      static_cast<const detail::Listener<D...>&>(*info.action).Call(payload...);
    }
  }
};

}  // namespace EventManageNs
