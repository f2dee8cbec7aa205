/*
 * Ties each object's lifetime to its shared anchor: the constructor points the anchor at the
 * object and the destructor clears it, so a Ref that outlives the object reads null instead of a
 * dangling pointer.
 */
#include "engine/core/object.h"

#include <fmt/format.h>

#include "engine/core/type_names.h"

namespace eng {
namespace {
// Ids start at 1, so 0 never names an object.
std::uint64_t NextInstanceId() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

Object::Object() : id_(NextInstanceId()), anchor_(std::make_shared<detail::Anchor>()) { anchor_->object = this; }

Object::~Object() { anchor_->object = nullptr; }

std::string Object::ToString() const { return fmt::format("{} ({})", name(), ShortTypeName(typeid(*this))); }

void ThrowMissingReference(const std::type_info& type, bool everAssigned) {
  if (everAssigned) {
    throw MissingReferenceError(fmt::format(
        "The object of type '{}' has been destroyed but you are still trying to access it.", ShortTypeName(type)));
  }
  throw MissingReferenceError(fmt::format("The variable of type '{}' has not been assigned.", ShortTypeName(type)));
}

}  // namespace eng
