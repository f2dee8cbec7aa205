/*
 * Puts off opening the sound device until the first Play, then forwards calls to whichever backend
 * that gave.
 */
#include "engine/audio/deferred_device_backend.h"

#include "engine/audio/null_audio_backend.h"
#include "engine/audio/sdl_audio_backend.h"

namespace eng {

void DeferredDeviceBackend::Play(VoiceId voice, const AudioClip& clip, bool loop, float gain) {
  if (!device_) {
    device_ = SdlAudioBackend::Open();
    // Filling device_ here also keeps later plays from trying the device again.
    if (!device_) device_ = std::make_unique<NullAudioBackend>();
  }
  device_->Play(voice, clip, loop, gain);
}

// Before the first sound no voice has played, so these have nothing to act on.
void DeferredDeviceBackend::SetGain(VoiceId voice, float gain) {
  if (device_) device_->SetGain(voice, gain);
}

void DeferredDeviceBackend::Stop(VoiceId voice) {
  if (device_) device_->Stop(voice);
}

void DeferredDeviceBackend::Release(VoiceId voice) {
  if (device_) device_->Release(voice);
}

// A change made before the first sound still counts, because AudioSystem::Play passes a gain
// worked out from the mixer's current values.
void DeferredDeviceBackend::ParameterChanged(const AudioMixer& mixer, std::string_view name, float decibels) {
  if (device_) device_->ParameterChanged(mixer, name, decibels);
}

}  // namespace eng
