#pragma once
// Stops the player's light rays that reach its object's collider, and does nothing else with them.
#include "engine/core/component.h"
#include "light/i_player_light_interacter.h"

class PlayerLightBlocker : public eng::Behaviour, public IPlayerLightInteracter {
 public:
  template <class V>
  void Visit(V&) {}

  void AddLine(const Line&, const eng::RaycastHit2D&) override {}
  const std::vector<Line>* Submit() override { return nullptr; }
  void Clear() override {}
  bool BlockLine() override { return true; }
};
