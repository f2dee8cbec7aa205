#pragma once
// The goal: every entry of the player wins the current level again (saving again; an open result screen is not
// loaded twice).
#include "engine/core/component.h"

namespace LevelNs {

class LevelFlag : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}

 protected:
  void OnTriggerEnter2D(eng::Collider2D* other) override;
};

}  // namespace LevelNs
