#pragma once
// Scratch of one light cast, shared by every light in the process: the interacters still to submit, in the order
// first hit, and the ones already submitted, which later batches pass through; the rays of a batch and their hits.
// Valid during one cast only.
#include <deque>
#include <unordered_set>
#include <vector>

#include "engine/physics/physics2d.h"
#include "light/i_player_light_interacter.h"

struct LightCastScratch {
  std::deque<IPlayerLightInteracter*> queue;
  std::unordered_set<IPlayerLightInteracter*> exclude;
  std::vector<eng::Physics2D::Ray> rays;
  std::vector<eng::RaycastHit2D> hits;  // ray i's from hits[i * PlayerLight::kHitCapacity]
  std::vector<int> counts;

  // Made on first use; a reset hook empties it between tests.
  static LightCastScratch& Shared();

  void Clear() {
    queue.clear();
    exclude.clear();
  }
  // Appends unless already queued.
  void Enqueue(IPlayerLightInteracter* interacter);
  bool Excluded(IPlayerLightInteracter* interacter) const { return exclude.count(interacter) != 0; }
};
