#pragma once
// How the routing module holds a binding source: weakly when the source is an engine object (a destroyed one
// reads as gone, and a new object at the same address is not mistaken for it), by address otherwise (such a
// source removes itself before it goes).
#include "engine/core/object.h"
#include "input/i_input_controller.h"

namespace InputNs {

class InputControllerRef {
 public:
  explicit InputControllerRef(IInputController* controller);

  // Null when the engine has destroyed it.
  IInputController* get() const { return IsDestroyed() ? nullptr : pointer_; }
  bool IsDestroyed() const { return engineObject_ && !object_; }
  // The same source, by identity.
  bool Refers(const InputControllerRef& other) const;

 private:
  IInputController* pointer_;
  bool engineObject_ = false;
  eng::Ref<eng::Object> object_;
  const void* address_ = nullptr;
};

}  // namespace InputNs
