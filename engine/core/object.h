#pragma once
// Base of every engine object, and the weak handle `Ref` that tests false once its object is destroyed.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace eng {

class Object;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct Anchor {
  Object* object = nullptr;
};
}  // namespace detail

// Thrown when code dereferences an empty Ref or one whose object has been destroyed.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Stable for the object's life and never reused by another object in this process.
  std::uint64_t GetInstanceID() const { return id_; }

  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // "name (ShortTypeName)"
  std::string ToString() const;

  // False once the engine has finished destroying the object (only observable through a Ref).
  bool IsAlive() const { return anchor_->object != nullptr; }

  const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

 protected:
  // Called by the owner right before deletion: every Ref to this object tests false from now on.
  void MarkDestroyed() { anchor_->object = nullptr; }
  friend class World;

 private:
  std::uint64_t id_;
  std::string name_;
  std::shared_ptr<detail::Anchor> anchor_;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& type, bool everAssigned);

// Weak handle to an engine object. Anything that keeps an engine object across frames keeps a Ref.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : anchor_(object ? AnchorOf(object) : nullptr), ptr_(object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : anchor_(other.anchor_), ptr_(other.ptr_) {}

  // The object, or null when empty or destroyed.
  T* get() const { return alive() ? ptr_ : nullptr; }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  explicit operator bool() const { return alive(); }

  // Whether the Ref was ever pointed at an object (it may be destroyed since).
  bool assigned() const { return anchor_ != nullptr; }
  void reset() { anchor_.reset(); ptr_ = nullptr; }

  template <class U>
  Ref<U> DynamicCast() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  // Identity: two Refs are equal when they name the same object (or are both empty).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return anchor_ == other.anchor_;
  }
  bool operator==(std::nullptr_t) const { return !alive(); }

 private:
  template <class U>
  friend class Ref;

  static std::shared_ptr<detail::Anchor> AnchorOf(T* object) {
    // Through a cast to the engine base, so interfaces implemented by objects work too.
    const Object* base = dynamic_cast<const Object*>(object);
    return base ? base->anchor() : nullptr;
  }
  bool alive() const { return anchor_ && anchor_->object; }
  T* checked() const {
    if (!alive()) ThrowMissingReference(typeid(T), assigned());
    return ptr_;
  }

  std::shared_ptr<detail::Anchor> anchor_;
  T* ptr_ = nullptr;
};

}  // namespace eng
