#pragma once
// The services of one Engine: at most one object of each type, made on first use and owned by the list.
//
// A service is any class the list can construct: from `Engine&` when it has such a constructor (it may be private
// when the class befriends ServiceList), otherwise by default. Its constructor may add frame-stage hooks to the
// engine, and may ask the engine for the services it needs: those are made first, so they outlive it. The list
// destroys its services newest first.
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class Engine;

namespace service_detail {
std::size_t NextTypeIndex();

// A small number per service type, handed out on first use; it indexes the list's slots.
template <class T>
std::size_t TypeIndex() {
  static const std::size_t index = NextTypeIndex();
  return index;
}
}  // namespace service_detail

class ServiceList {
 public:
  ServiceList() = default;
  ~ServiceList() { Clear(); }
  ServiceList(const ServiceList&) = delete;
  ServiceList& operator=(const ServiceList&) = delete;

  // Null when no service of type T was made (or it is already destroyed).
  template <class T>
  T* Find() const {
    const std::size_t index = service_detail::TypeIndex<T>();
    return index < slots_.size() ? static_cast<T*>(slots_[index]) : nullptr;
  }

  template <class T>
  T& Get(Engine& engine) {
    if (T* found = Find<T>()) return *found;
    return Make<T>(engine);
  }

  // Destroys every service, newest first; one made meanwhile (by another's destructor) goes as well.
  void Clear();

 private:
  using Deleter = void (*)(void*);
  struct Entry {
    std::size_t index;
    std::unique_ptr<void, Deleter> object;
  };

  template <class T>
  T& Make(Engine& engine) {
    T* made;
    if constexpr (requires { new T(engine); }) {
      made = new T(engine);
    } else {
      made = new T();
    }
    // Stored after construction: services the constructor asked for come first, so they are destroyed later.
    created_.push_back(Entry{service_detail::TypeIndex<T>(),
                             std::unique_ptr<void, Deleter>(made, [](void* p) { delete static_cast<T*>(p); })});
    Store(service_detail::TypeIndex<T>(), made);
    return *made;
  }
  void Store(std::size_t index, void* service);

  std::vector<void*> slots_;     // by type index
  std::vector<Entry> created_;   // in creation order
};

}  // namespace eng
