#pragma once
// Who subscribes to, raises or requests through the event bus. Any object serves; engine objects are known by
// their identity number (an address may be reused after destruction) and keep a weak handle, so a destroyed
// subscriber can be told apart from a live one.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/object.h"

namespace EventManageNs {

class ObjectId {
 public:
  ObjectId() = default;
  ObjectId(std::nullptr_t) {}

  template <class T>
  ObjectId(T* object) {
    if (object == nullptr) return;
    if constexpr (std::is_base_of_v<eng::Object, std::remove_cv_t<T>>) {
      SetEngineObject(static_cast<const eng::Object*>(object));
    } else if constexpr (std::is_polymorphic_v<T>) {
      // An interface pointer may name an engine object; otherwise the most-derived address stands for it, so that
      // every base of one object gives the same identity.
      if (const auto* engineObject = dynamic_cast<const eng::Object*>(object)) {
        SetEngineObject(engineObject);
      } else {
        kind_ = Kind::Address;
        address_ = dynamic_cast<const void*>(object);
      }
    } else {
      kind_ = Kind::Address;
      address_ = object;
    }
  }

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsEngineObject() const { return kind_ == Kind::Engine; }
  // An engine object the engine has destroyed since.
  bool IsDestroyed() const { return kind_ == Kind::Engine && !engineObject_; }
  // Null, or an engine object that no longer exists.
  bool IsNone() const { return IsNull() || IsDestroyed(); }

  friend bool operator==(const ObjectId& a, const ObjectId& b);

 private:
  enum class Kind : unsigned char { Null, Engine, Address };

  void SetEngineObject(const eng::Object* object);

  Kind kind_ = Kind::Null;
  std::uint64_t instanceId_ = 0;
  const void* address_ = nullptr;
  eng::Ref<const eng::Object> engineObject_;
};

}  // namespace EventManageNs
