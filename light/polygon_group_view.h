#pragma once
// Shows a polygon group: after each frame's polygon pass, hands the group's combined result to the polygon renderer
// on the same object, so what is drawn is exactly what the group (and the collision it feeds) holds.
#include <string>

#include "engine/core/component.h"

namespace PolygonNs {

class PolygonGroupView : public eng::Behaviour {
 public:
  std::string key;

  template <class V>
  void Visit(V& v) {
    v("key", key);
  }

 protected:
  void LateUpdate() override;
};

}  // namespace PolygonNs
