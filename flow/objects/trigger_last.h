#pragma once
// Shows the early-end screen the first time the player touches it, once per save file.
#include "engine/core/component.h"

class TriggerLast : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}

 protected:
  void OnTriggerEnter2D(eng::Collider2D* other) override;
};
