#pragma once
// Process-wide singletons created on first access. Tests reset them between runs through the engine's reset hooks.
#include <memory>
#include <type_traits>

#include "engine/core/reset_hooks.h"

// Implemented by singletons that want a call right after Singleton or SingletonP created them.
class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void Init() = 0;
};

// Declared for singletons that can be reset; nothing calls it.
class IResetSingleton {
 public:
  virtual ~IResetSingleton() = default;
  virtual void Reset() = 0;
};

// Non-generic base beneath every Singleton<T>.
class SingletonBase {
 protected:
  SingletonBase() = default;
  virtual ~SingletonBase() = default;
};

namespace singleton_detail {

template <class T>
void InitIfWanted(T& created) {
  // Through the interface, so an Init that T implements privately is still reached.
  if constexpr (std::is_base_of_v<ISingleton, T>) static_cast<ISingleton&>(created).Init();
}

// One slot per holder and T, so Singleton<T> and SingletonP<T> never share an instance. Cleared by the engine's
// reset hooks (registered once, on the first creation).
template <class Holder, class T>
struct Slot {
  static std::unique_ptr<T>& instance() {
    static std::unique_ptr<T> slot;
    return slot;
  }
  static T* Create() {
    static const bool registered = (eng::RegisterResetHook([] { instance().reset(); }), true);
    (void)registered;
    // Stored before Init, so an Init that reads Instance gets this object instead of a second one.
    instance() = std::make_unique<T>();
    InitIfWanted(*instance());
    return instance().get();
  }
};

}  // namespace singleton_detail

// T needs only a parameterless constructor; plain collection types serve too.
template <class T>
class Singleton : public SingletonBase {
 public:
  static T* Instance() {
    auto& slot = Slot::instance();
    return slot ? slot.get() : Slot::Create();
  }

 protected:
  Singleton() = default;

 private:
  using Slot = singleton_detail::Slot<Singleton<T>, T>;
};

// A non-abstract holder of one T with explicit disposal.
template <class T>
class SingletonP {
 public:
  static bool HasInstance() { return Slot::instance() != nullptr; }
  static T* Instance() {
    auto& slot = Slot::instance();
    return slot ? slot.get() : Slot::Create();
  }
  static T* Self() { return Instance(); }
  // Disposes (when T has Dispose) and forgets the instance; the next Instance creates a fresh one.
  static void DestroyInstance() {
    auto& slot = Slot::instance();
    if (!slot) return;
    if constexpr (requires(T& t) { t.Dispose(); }) slot->Dispose();
    slot.reset();
  }

 private:
  using Slot = singleton_detail::Slot<SingletonP<T>, T>;
};
