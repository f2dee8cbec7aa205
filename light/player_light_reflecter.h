#pragma once
// Stops the player's light rays and sends them on mirrored about the surface they hit, as the light's next batch.
#include <vector>

#include "engine/core/component.h"
#include "light/i_player_light_interacter.h"

class PlayerLightReflecter : public eng::Behaviour, public IPlayerLightInteracter {
 public:
  // The reflected rays received since the last Clear.
  std::vector<Line> lines;

  template <class V>
  void Visit(V&) {}

  void AddLine(const Line& line, const eng::RaycastHit2D& hit) override;
  const std::vector<Line>* Submit() override { return &lines; }
  void Clear() override { lines.clear(); }
  bool BlockLine() override { return true; }
};
