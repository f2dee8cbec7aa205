#pragma once
// Methods that persistent calls may name, by (name, class). C++ has no reflection, so each class registers the
// member functions its scene data calls:
//   MethodRegistry::Register<Door>("Open", &Door::Open);
// Accepted shapes (const member functions too): void(), void(int), void(float), void(bool), void(std::string) or
// void(const std::string&), void(E) for an enum E, void(Vector2) or void(const Vector2&), void(U*) for U derived from
// Object, and any void(P...) with value or const-reference parameters, called with a list's Invoke arguments.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/persistent_call.h"

namespace eng {

namespace method_registry_detail {

// How a fixed argument of data reaches a parameter of decayed type D; `fixed` is false for types that only a
// list's own Invoke arguments can feed.
template <class D>
struct ArgumentReader {
  static constexpr bool fixed = false;
};
template <>
struct ArgumentReader<int> {
  static constexpr bool fixed = true;
  static constexpr FixedArgument::Kind kind = FixedArgument::Kind::Int;
  static int Read(const FixedArgument& a) { return a.intValue; }
};
template <>
struct ArgumentReader<float> {
  static constexpr bool fixed = true;
  static constexpr FixedArgument::Kind kind = FixedArgument::Kind::Float;
  static float Read(const FixedArgument& a) { return a.floatValue; }
};
template <>
struct ArgumentReader<bool> {
  static constexpr bool fixed = true;
  static constexpr FixedArgument::Kind kind = FixedArgument::Kind::Bool;
  static bool Read(const FixedArgument& a) { return a.boolValue; }
};
template <>
struct ArgumentReader<std::string> {
  static constexpr bool fixed = true;
  static constexpr FixedArgument::Kind kind = FixedArgument::Kind::String;
  static const std::string& Read(const FixedArgument& a) { return a.stringValue; }
};
template <>
struct ArgumentReader<Vector2> {
  static constexpr bool fixed = true;
  static constexpr FixedArgument::Kind kind = FixedArgument::Kind::Vector2;
  static const Vector2& Read(const FixedArgument& a) { return a.vectorValue; }
};
template <class E>
  requires std::is_enum_v<E>
struct ArgumentReader<E> {
  static constexpr bool fixed = true;
  static constexpr FixedArgument::Kind kind = FixedArgument::Kind::Enum;
  static E Read(const FixedArgument& a) { return static_cast<E>(a.intValue); }
};
// Null when the reference is empty, destroyed or names an object of another type.
template <class U>
  requires std::is_base_of_v<Object, std::remove_cv_t<U>>
struct ArgumentReader<U*> {
  static constexpr bool fixed = true;
  static constexpr FixedArgument::Kind kind = FixedArgument::Kind::Object;
  static U* Read(const FixedArgument& a) { return dynamic_cast<U*>(a.objectValue.get()); }
};

// Parameters are fed from stored values, so they are taken by value or by const reference only.
template <class P>
inline constexpr bool kPassable =
    std::is_same_v<P, std::decay_t<P>> || std::is_same_v<P, const std::decay_t<P>&>;

template <class T>
void* CastTo(Object* object) {
  return dynamic_cast<T*>(object);
}

// Asking whether one class derives from another at run time: handler matching is the one standard mechanism that
// performs that test, so a class is represented by a function throwing a null pointer to it.
template <class T>
[[noreturn]] void ThrowPointer() {
  throw static_cast<T*>(nullptr);
}
template <class T>
bool CatchesPointer(void (*thrower)()) {
  try {
    thrower();
  } catch (T*) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace method_registry_detail

// One registration. Immutable once registered and never freed, so bindings may keep a pointer to it.
struct RegisteredMethod {
  std::string name;
  std::type_index owner = typeid(void);
  void* (*cast)(Object*) = nullptr;      // the object as an owner (T*), or null when it is not one
  void (*throwOwner)() = nullptr;        // see ThrowPointer
  bool (*catchesOwner)(void (*)()) = nullptr;
  std::type_index signature = typeid(void);  // void(std::decay_t<P>...)
  bool takesFixed = false;                   // void() or one parameter that a fixed argument can feed
  FixedArgument::Kind fixedKind = FixedArgument::Kind::None;
  std::function<void(void* self, const FixedArgument&)> invokeFixed;
  // A std::function<void(void* self, const std::decay_t<P>&...)>, typed by `signature`.
  std::shared_ptr<const void> invokeDynamic;

  template <class... D>
  const std::function<void(void*, const D&...)>& dynamicInvoker() const {
    return *static_cast<const std::function<void(void*, const D&...)>*>(invokeDynamic.get());
  }
};

class MethodRegistry {
 public:
  // Registering the same name, class and parameter types again replaces the earlier registration.
  template <class T, class C, class... P>
  static void Register(std::string name, void (C::*method)(P...)) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to T or one of its base classes");
    Check(name, method != nullptr);
    Add<T, P...>(std::move(name), [method](T* self, const auto&... args) { (self->*method)(args...); });
  }
  template <class T, class C, class... P>
  static void Register(std::string name, void (C::*method)(P...) const) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to T or one of its base classes");
    Check(name, method != nullptr);
    Add<T, P...>(std::move(name), [method](T* self, const auto&... args) { (self->*method)(args...); });
  }

  struct Match {
    const RegisteredMethod* method = nullptr;
    void* self = nullptr;  // the target cast to the method's class
  };
  // The registration for `target`'s run-time class or its nearest registered base class.
  // A fixed argument of kind None takes void(); Int also takes an enum parameter, and Enum an int one.
  static Match FindFixed(const std::string& name, Object& target, FixedArgument::Kind kind);
  // A method whose decayed parameter types give `signature`.
  static Match FindDynamic(const std::string& name, Object& target, std::type_index signature);

  // Changes with every registration, so that cached lookups know to look again.
  static std::uint64_t generation();

 private:
  static void Check(const std::string& name, bool hasMethod);
  static void Insert(std::unique_ptr<RegisteredMethod> method);

  template <class T, class... P, class Call>
  static void Add(std::string name, Call call) {
    namespace d = method_registry_detail;
    static_assert(std::is_base_of_v<Object, T>, "methods are registered for classes derived from eng::Object");
    static_assert((d::kPassable<P> && ...), "method parameters must be taken by value or by const reference");
    auto entry = std::make_unique<RegisteredMethod>();
    entry->name = std::move(name);
    entry->owner = typeid(T);
    entry->cast = &d::CastTo<T>;
    entry->throwOwner = &d::ThrowPointer<T>;
    entry->catchesOwner = &d::CatchesPointer<T>;
    entry->signature = typeid(void(std::decay_t<P>...));
    entry->invokeDynamic = std::make_shared<const std::function<void(void*, const std::decay_t<P>&...)>>(
        [call](void* self, const std::decay_t<P>&... args) { call(static_cast<T*>(self), args...); });
    if constexpr (sizeof...(P) == 0) {
      entry->takesFixed = true;
      entry->invokeFixed = [call](void* self, const FixedArgument&) { call(static_cast<T*>(self)); };
    } else if constexpr (sizeof...(P) == 1) {
      using Reader = d::ArgumentReader<std::decay_t<P>...>;
      if constexpr (Reader::fixed) {
        entry->takesFixed = true;
        entry->fixedKind = Reader::kind;
        entry->invokeFixed = [call](void* self, const FixedArgument& a) {
          call(static_cast<T*>(self), Reader::Read(a));
        };
      }
    }
    Insert(std::move(entry));
  }
};

}  // namespace eng
