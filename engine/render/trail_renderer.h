#pragma once
// A fading trail behind its moving object; the colour at the object's end is what code changes.
#include "engine/core/component.h"
#include "engine/core/math/color.h"

namespace eng {

class TrailRenderer : public Behaviour {
 public:
  Color startColor = Color::white();

  template <class V>
  void Visit(V& v) {
    v("startColor", startColor);
  }
};

}  // namespace eng
