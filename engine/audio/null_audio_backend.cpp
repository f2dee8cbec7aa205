/*
 * Records audio calls in memory instead of making sound. Starts collect in a history, while a
 * voice counts as playing until it is stopped or released, since no clip ends by itself here.
 */
#include "engine/audio/null_audio_backend.h"

#include "engine/audio/audio_clip.h"

namespace eng {

void NullAudioBackend::Play(VoiceId voice, const AudioClip& clip, bool loop, float gain) {
  started_.push_back(clip.name());
  playing_[voice] = Voice{clip.name(), loop, gain};
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
  if (auto found = playing_.find(voice); found != playing_.end()) found->second.gain = gain;
}

void NullAudioBackend::Stop(VoiceId voice) { playing_.erase(voice); }

void NullAudioBackend::Release(VoiceId voice) { playing_.erase(voice); }

void NullAudioBackend::ParameterChanged(const AudioMixer&, std::string_view name, float decibels) {
  parameters_.insert_or_assign(std::string(name), decibels);
}

std::optional<float> NullAudioBackend::GainOf(std::string_view clip) const {
  // When two voices play the same clip, the lower voice ID answers.
  for (const auto& [voice, playing] : playing_) {
    if (playing.clip == clip) return playing.gain;
  }
  return std::nullopt;
}

}  // namespace eng
