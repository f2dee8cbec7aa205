/*
 * Keeps one process-wide scratch for light casts and queues an interacter once while it waits,
 * however many rays of a batch hit it.
 */
#include "light/light_cast_scratch.h"

#include <algorithm>

#include "engine/core/reset_hooks.h"

LightCastScratch& LightCastScratch::Shared() {
  static LightCastScratch scratch;
  static const bool registered = (eng::RegisterResetHook([] { scratch.Clear(); }), true);
  (void)registered;
  return scratch;
}

void LightCastScratch::Enqueue(IPlayerLightInteracter* interacter) {
  if (std::find(queue.begin(), queue.end(), interacter) == queue.end()) queue.push_back(interacter);
}
