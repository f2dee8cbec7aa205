#pragma once
// Type-erased handlers of the event bus. Each keeps the signature it was made for, so a raise or a request calls
// only handlers of exactly its payload (or value) types and passes over the rest.
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace EventManageNs::detail {

// The type a payload or parameter travels as: decayed, and text always as std::string, so that a raise with a
// string literal reaches listeners of std::string.
template <class T>
struct PayloadOf {
  using type = std::decay_t<T>;
};
template <class T>
  requires std::is_same_v<std::decay_t<T>, char*> || std::is_same_v<std::decay_t<T>, const char*>
struct PayloadOf<T> {
  using type = std::string;
};
template <class T>
using Payload = typename PayloadOf<T>::type;

// Listeners receive payloads by const reference: every listener of one raise sees the same values.
template <class P>
inline constexpr bool kAcceptedListenerParameter =
    std::is_same_v<P, std::decay_t<P>> || std::is_same_v<P, const std::decay_t<P>> ||
    std::is_same_v<P, const std::decay_t<P>&>;

class Handler {
 public:
  explicit Handler(const std::type_info& signature) : signature_(&signature) {}
  virtual ~Handler() = default;
  Handler(const Handler&) = delete;
  Handler& operator=(const Handler&) = delete;

  bool Has(const std::type_info& signature) const { return *signature_ == signature; }

 private:
  const std::type_info* signature_;
};

template <class... D>
class Listener : public Handler {
 public:
  static const std::type_info& Signature() { return typeid(void(D...)); }
  Listener() : Handler(Signature()) {}
  virtual void Call(const D&... payload) const = 0;
};

template <class F, class... D>
class ListenerOf final : public Listener<D...> {
 public:
  explicit ListenerOf(F function) : function_(std::move(function)) {}
  void Call(const D&... payload) const override { function_(payload...); }

 private:
  mutable F function_;  // a mutable lambda stays callable
};

template <class T>
class Getter : public Handler {
 public:
  static const std::type_info& Signature() { return typeid(T()); }
  Getter() : Handler(Signature()) {}
  virtual T Get() const = 0;
};

template <class F, class T>
class GetterOf final : public Getter<T> {
 public:
  explicit GetterOf(F function) : function_(std::move(function)) {}
  T Get() const override { return function_(); }

 private:
  mutable F function_;
};

}  // namespace EventManageNs::detail
