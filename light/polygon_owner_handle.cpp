/*
 * Builds weak handles that fill one of two references, and lets whether the engine reference was
 * assigned decide which one answers Lock and alive.
 */
#include "light/polygon_owner_handle.h"

#include <typeinfo>

#include "engine/core/type_names.h"

namespace PolygonNs {

PolygonOwnerHandle PolygonOwnerHandle::OfEngineObject(IGamePolygonOwner* owner) {
  PolygonOwnerHandle handle;
  handle.engineOwner_ = eng::Ref<IGamePolygonOwner>(owner);
  handle.address_ = owner;
  return handle;
}

PolygonOwnerHandle PolygonOwnerHandle::OfShared(const std::shared_ptr<IGamePolygonOwner>& owner) {
  PolygonOwnerHandle handle;
  handle.sharedOwner_ = owner;
  handle.address_ = owner.get();
  return handle;
}

bool PolygonOwnerHandle::IsEngineObject(const IGamePolygonOwner* owner) {
  return dynamic_cast<const eng::Object*>(owner) != nullptr;
}

PolygonOwnerHandle::Lease PolygonOwnerHandle::Lock() const {
  Lease lease;
  if (engineOwner_.assigned()) {
    lease.owner_ = engineOwner_.get();
  } else {
    // A single lock both tests and pins the owner, so it cannot expire between the check and the
    // use.
    lease.keep_ = sharedOwner_.lock();
    lease.owner_ = lease.keep_.get();
  }
  return lease;
}

bool PolygonOwnerHandle::alive() const {
  return engineOwner_.assigned() ? static_cast<bool>(engineOwner_) : !sharedOwner_.expired();
}

bool PolygonOwnerHandle::Is(const IGamePolygonOwner* owner) const {
  // The address alone is not enough, since a new object may occupy the memory of a destroyed
  // owner.
  return owner != nullptr && owner == address_ && alive();
}

std::string OwnerText(const IGamePolygonOwner* owner) {
  if (owner == nullptr) return "null";
  if (const auto* object = dynamic_cast<const eng::Object*>(owner)) return object->ToString();
  // The null test must come first: typeid on a dereferenced null pointer throws.
  return eng::FullTypeName(typeid(*owner));
}

}  // namespace PolygonNs
