#pragma once
// An editor-side marker for box colliders; it does nothing in the game.
#include "engine/core/component.h"

class DrawBoxCollider : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}
};
