#include "input/input_controller_ref.h"

namespace InputNs {

InputControllerRef::InputControllerRef(IInputController* controller) : pointer_(controller) {
  if (controller == nullptr) return;
  if (auto* object = dynamic_cast<eng::Object*>(controller)) {
    engineObject_ = true;
    object_ = eng::Ref<eng::Object>(object);
  } else {
    // The most-derived address, so every base of one object names the same source.
    address_ = dynamic_cast<const void*>(controller);
  }
}

bool InputControllerRef::Refers(const InputControllerRef& other) const {
  if (engineObject_ != other.engineObject_) return false;
  return engineObject_ ? object_ == other.object_ : address_ == other.address_;
}

}  // namespace InputNs
