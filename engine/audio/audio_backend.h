#pragma once
// What the audio service drives: voices, one per audio source, each playing one clip at a linear gain. The
// service works out the gains; a backend only plays.
#include <cstdint>
#include <string_view>

namespace eng {

class AudioClip;
class AudioMixer;

using VoiceId = std::uint64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the clip from its beginning on the voice, replacing whatever the voice played.
  virtual void Play(VoiceId voice, const AudioClip& clip, bool loop, float gain) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // The voice's source is gone; the voice may be reused.
  virtual void Release(VoiceId voice) = 0;
  // A mixer parameter changed (the gains that follow from it arrive through SetGain).
  virtual void ParameterChanged(const AudioMixer& mixer, std::string_view name, float decibels) = 0;
};

}  // namespace eng
