#pragma once
// A callback list set in scene data (a button's click list, an input binding's list): persistent calls resolved
// through the MethodRegistry, then listeners added at run time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/method_registry.h"
#include "engine/core/persistent_call.h"

namespace eng {

namespace callback_detail {

// The registry lookup for one persistent call, remembered with what it was made for.
struct Binding {
  std::uint64_t targetId = 0;  // instance ids start at 1, so 0 means never bound
  std::string method;
  FixedArgument::Kind kind = FixedArgument::Kind::None;
  std::uint64_t generation = 0;
  MethodRegistry::Match match;
  bool dynamic = false;  // called with the Invoke arguments rather than the fixed argument
};

// Brings `binding` up to date for `call` on its live `target`. `signature` is void(std::decay_t<A>...) of the list.
const Binding& Refresh(Binding& binding, const PersistentCall& call, Object& target, std::type_index signature);
void ReportMissingMethod(const PersistentCall& call, const Object& target);

struct PersistentState {
  std::vector<PersistentCall> calls;
  std::vector<Binding> bindings;  // parallel to calls; sized on Invoke
};

}  // namespace callback_detail

template <class... A>
class CallbackList {
 public:
  using ListenerId = std::uint64_t;

  // The reference is good until the next call on this list. Editing it is fine; bindings notice the change.
  std::vector<PersistentCall>& persistentCalls() { return Persistent().calls; }
  const std::vector<PersistentCall>& persistentCalls() const {
    static const std::vector<PersistentCall> none;
    return persistent_ ? persistent_->calls : none;
  }
  void AddPersistentCall(PersistentCall call) { Persistent().calls.push_back(std::move(call)); }
  std::size_t GetPersistentEventCount() const { return persistentCalls().size(); }

  ListenerId AddListener(std::function<void(A...)> listener) {
    if (!listener) throw std::invalid_argument("CallbackList::AddListener needs a callable");
    auto next = listeners_ ? std::make_shared<std::vector<Listener>>(*listeners_)
                           : std::make_shared<std::vector<Listener>>();
    next->push_back({++lastListenerId_, std::move(listener)});
    listeners_ = std::move(next);
    return lastListenerId_;
  }
  // Unknown ids are ignored.
  void RemoveListener(ListenerId id) {
    if (!listeners_) return;
    auto next = std::make_shared<std::vector<Listener>>();
    for (const Listener& listener : *listeners_) {
      if (listener.id != id) next->push_back(listener);
    }
    if (next->size() == listeners_->size()) return;
    listeners_ = next->empty() ? nullptr : std::move(next);
  }
  // Runtime listeners only; persistent calls stay.
  void RemoveAllListeners() { listeners_.reset(); }

  // Persistent calls in order, then listeners in the order added, all as they were when Invoke started.
  // Calls whose target is empty or destroyed, or whose method is empty, are skipped; a method not registered for
  // the target logs an error and is skipped. Exceptions pass through and end the invocation.
  void Invoke(A... args) const {
    // Both snapshots keep their data alive even if a handler edits or destroys this list.
    const std::shared_ptr<callback_detail::PersistentState> persistent = persistent_;
    const std::shared_ptr<const std::vector<Listener>> listeners = listeners_;
    if (persistent) {
      persistent->bindings.resize(persistent->calls.size());
      for (std::size_t i = 0; i < persistent->calls.size(); ++i) {
        const PersistentCall& call = persistent->calls[i];
        Object* target = call.target.get();
        if (target == nullptr || call.method.empty()) continue;
        const callback_detail::Binding& binding =
            callback_detail::Refresh(persistent->bindings[i], call, *target, typeid(void(std::decay_t<A>...)));
        // Copied out: a nested Invoke of this list may rebind the slot while the method runs.
        const MethodRegistry::Match match = binding.match;
        if (match.method == nullptr) {
          callback_detail::ReportMissingMethod(call, *target);
        } else if (binding.dynamic) {
          match.method->template dynamicInvoker<std::decay_t<A>...>()(match.self, args...);
        } else {
          match.method->invokeFixed(match.self, call.argument);
        }
      }
    }
    if (listeners) {
      for (const Listener& listener : *listeners) listener.function(args...);
    }
  }

 private:
  struct Listener {
    ListenerId id;
    std::function<void(A...)> function;
  };

  // Copy on write: the state is shared with copies of this list and with running Invokes, and detached before
  // any change.
  callback_detail::PersistentState& Persistent() {
    if (!persistent_) {
      persistent_ = std::make_shared<callback_detail::PersistentState>();
    } else if (persistent_.use_count() > 1) {
      persistent_ = std::make_shared<callback_detail::PersistentState>(*persistent_);
    }
    return *persistent_;
  }

  std::shared_ptr<callback_detail::PersistentState> persistent_;
  std::shared_ptr<const std::vector<Listener>> listeners_;
  ListenerId lastListenerId_ = 0;
};

}  // namespace eng
