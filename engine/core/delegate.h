#pragma once
// A value-type multicast delegate and the event built on it, with the semantics game code written
// against C# events relies on: an immutable invocation list, combine appends, remove takes out the
// last occurrence, equality compares who is called rather than the callables themselves.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

namespace delegate_detail {

// Who an entry calls. std::function cannot be compared, so each entry carries this instead:
// the bound object and the bytes of the member function pointer, a free function's address,
// or the token a lambda was given.
struct Identity {
  enum class Kind : unsigned char { Member, Function, Token };
  // Room for any member function pointer representation (two words on the Itanium ABI).
  static constexpr std::size_t kMethodBytes = 4 * sizeof(void*);

  Kind kind = Kind::Token;
  const void* target = nullptr;
  std::array<unsigned char, kMethodBytes> method{};

  static Identity Token(const void* token) {
    Identity identity;
    identity.target = token;
    return identity;
  }

  template <class P>
  static Identity Of(Kind kind, const void* target, P pointer) {
    static_assert(sizeof(P) <= kMethodBytes, "function pointer too large for a delegate identity");
    Identity identity;
    identity.kind = kind;
    identity.target = target;
    std::memcpy(identity.method.data(), &pointer, sizeof(P));
    return identity;
  }

  friend bool operator==(const Identity&, const Identity&) = default;
};

}  // namespace delegate_detail

template <class... A>
class Delegate {
 public:
  using Function = std::function<void(A...)>;

  Delegate() = default;

  // A lambda's identity is its token: equal tokens make equal delegates, whatever the callable.
  Delegate(const void* token, Function function)
      : Delegate(Entry{delegate_detail::Identity::Token(token),
                       Require(std::move(function), "Delegate needs a callable")}) {}

  // type_identity keeps T deduced from the object alone, so a base class method binds to a
  // derived object.
  template <class T>
  static Delegate Bind(T* object, void (std::type_identity_t<T>::*method)(A...)) {
    RequireMember(object, method);
    return Delegate(Entry{delegate_detail::Identity::Of(Kind::Member, object, method),
                          [object, method](A... args) { (object->*method)(std::forward<A>(args)...); }});
  }

  template <class T>
  static Delegate Bind(const T* object, void (std::type_identity_t<T>::*method)(A...) const) {
    RequireMember(object, method);
    return Delegate(Entry{delegate_detail::Identity::Of(Kind::Member, object, method),
                          [object, method](A... args) { (object->*method)(std::forward<A>(args)...); }});
  }

  static Delegate FromFunction(void (*function)(A...)) {
    if (function == nullptr) throw std::invalid_argument("Delegate needs a function");
    return Delegate(Entry{delegate_detail::Identity::Of(Kind::Function, nullptr, function), function});
  }

  // Appends the other delegate's entries.
  Delegate operator+(const Delegate& other) const {
    if (!other.list_) return *this;
    if (!list_) return other;
    auto combined = std::make_shared<std::vector<Entry>>(*list_);
    combined->insert(combined->end(), other.list_->begin(), other.list_->end());
    return Delegate(std::move(combined));
  }
  Delegate& operator+=(const Delegate& other) { return *this = *this + other; }

  // Removes the last occurrence of the other delegate's whole list as a contiguous run;
  // unchanged when there is none.
  Delegate operator-(const Delegate& other) const {
    if (!list_ || !other.list_ || other.list_->size() > list_->size()) return *this;
    const std::vector<Entry>& entries = *list_;
    const std::vector<Entry>& removed = *other.list_;
    for (std::size_t start = entries.size() - removed.size() + 1; start-- > 0;) {
      const bool match = std::equal(removed.begin(), removed.end(), entries.begin() + start,
                                    [](const Entry& a, const Entry& b) { return a.identity == b.identity; });
      if (!match) continue;
      if (removed.size() == entries.size()) return Delegate();
      auto rest = std::make_shared<std::vector<Entry>>();
      rest->reserve(entries.size() - removed.size());
      rest->insert(rest->end(), entries.begin(), entries.begin() + start);
      rest->insert(rest->end(), entries.begin() + start + removed.size(), entries.end());
      return Delegate(std::move(rest));
    }
    return *this;
  }
  Delegate& operator-=(const Delegate& other) { return *this = *this - other; }

  // Calls every entry in order over the list as it was when the call started, so handlers may
  // reassign this delegate freely. A throwing handler ends the call and the exception propagates.
  void Invoke(A... args) const {
    const std::shared_ptr<const std::vector<Entry>> snapshot = list_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) entry.call(args...);
  }
  void operator()(A... args) const { Invoke(args...); }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (a.list_ == b.list_) return true;
    if (a.Count() != b.Count()) return false;
    return std::equal(a.list_->begin(), a.list_->end(), b.list_->begin(),
                      [](const Entry& x, const Entry& y) { return x.identity == y.identity; });
  }

  explicit operator bool() const { return list_ != nullptr; }
  std::size_t Count() const { return list_ ? list_->size() : 0; }

 private:
  using Kind = delegate_detail::Identity::Kind;

  struct Entry {
    delegate_detail::Identity identity;
    Function call;
  };

  // An empty list is always held as null, so emptiness is a pointer test.
  explicit Delegate(Entry entry)
      : list_(std::make_shared<const std::vector<Entry>>(std::vector<Entry>{std::move(entry)})) {}
  explicit Delegate(std::shared_ptr<const std::vector<Entry>> list) : list_(std::move(list)) {}

  static Function Require(Function function, const char* message) {
    if (!function) throw std::invalid_argument(message);
    return function;
  }
  template <class T, class M>
  static void RequireMember(const T* object, M method) {
    if (object == nullptr) throw std::invalid_argument("Delegate::Bind needs an object");
    if (method == nullptr) throw std::invalid_argument("Delegate::Bind needs a method");
  }

  std::shared_ptr<const std::vector<Entry>> list_;
};

// The handlers behind a C#-style event. Raising calls the handlers present when it started:
// one added or removed by a handler takes effect from the next raise.
template <class... A>
class Event {
 public:
  Event& operator+=(const Delegate<A...>& handler) {
    handlers_ += handler;
    return *this;
  }
  Event& operator-=(const Delegate<A...>& handler) {
    handlers_ -= handler;
    return *this;
  }

  // Delegate::Invoke already works over a snapshot of the list.
  void Invoke(A... args) const { handlers_.Invoke(args...); }
  void Clear() { handlers_ = Delegate<A...>(); }
  const Delegate<A...>& Handlers() const { return handlers_; }

 private:
  Delegate<A...> handlers_;
};

}  // namespace eng
