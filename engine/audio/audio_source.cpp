/*
 * Lets a component start and stop its clip by handing itself to the audio system. Playing creates
 * that system when needed; stopping and teardown use only one that already exists.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace eng {

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  // Only logged, because GroupGain returns 1 for an unknown group and the sound still plays.
  if (!output.empty() && (!mixer || !mixer->HasGroup(output))) {
    Log::ErrorF("AudioSource {}: no output group '{}'; it plays at its own volume", gameObject()->name(), output);
  }
  AudioSystem::Current().Play(*this);
}

void AudioSource::Stop() {
  if (AudioSystem* audio = AudioSystem::Existing()) audio->Stop(*this);
}

float AudioSource::EffectiveGain() const {
  const float own = std::clamp(volume, 0.0f, 1.0f);
  return mixer && !output.empty() ? own * mixer->GroupGain(output) : own;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (AudioSystem* audio = AudioSystem::Existing()) audio->Forget(*this);
}

}  // namespace eng
