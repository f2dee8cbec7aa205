#pragma once
// A binding source: something that hands the routing module a list of bindings to register.
#include <vector>

#include "input/input_event_desc.h"

namespace InputNs {

class IInputController {
 public:
  virtual ~IInputController() = default;
  // Stacked sources cover each other (only the top one is registered); the others are additive.
  virtual bool IsStack() const = 0;
  // Null when the source has no list.
  virtual const std::vector<InputEventDesc>* GetInputEvents() const = 0;
};

}  // namespace InputNs
