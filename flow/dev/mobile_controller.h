#pragma once
// A placeholder component that developers place in test scenes; its enable hook does nothing.
#include "engine/core/component.h"

class MobileController : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}
};
