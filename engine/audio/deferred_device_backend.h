#pragma once
// The sound device, opened when the first sound plays rather than at start: opening it loads SDL2_mixer with every
// codec's library and starts SDL's audio thread, and nothing plays before the start menu is up. Until then no
// voice exists, so there is nothing to forward. When no device opens, the reason is logged and the null backend
// takes the voices.
#include <memory>

#include "engine/audio/audio_backend.h"

namespace eng {

class DeferredDeviceBackend final : public AudioBackend {
 public:
  void Play(VoiceId voice, const AudioClip& clip, bool loop, float gain) override;
  void SetGain(VoiceId voice, float gain) override;
  void Stop(VoiceId voice) override;
  void Release(VoiceId voice) override;
  void ParameterChanged(const AudioMixer& mixer, std::string_view name, float decibels) override;

 private:
  std::unique_ptr<AudioBackend> device_;  // null until the first sound
};

}  // namespace eng
