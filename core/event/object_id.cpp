/*
 * Records which engine object an id names and decides when two ids are the same.
 */
#include "core/event/object_id.h"

namespace EventManageNs {

void ObjectId::SetEngineObject(const eng::Object* object) {
  kind_ = Kind::Engine;
  instanceId_ = object->GetInstanceID();
  engineObject_ = object;
}

bool operator==(const ObjectId& a, const ObjectId& b) {
  if (a.kind_ != b.kind_) return false;
  switch (a.kind_) {
    case ObjectId::Kind::Null: return true;
    // The number outlives the object, so ids of a destroyed object still match.
    case ObjectId::Kind::Engine: return a.instanceId_ == b.instanceId_;
    case ObjectId::Kind::Address: return a.address_ == b.address_;
  }
  return false;
}

}  // namespace EventManageNs
