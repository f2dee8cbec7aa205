#pragma once
// Sound through SDL2_mixer: each voice keeps a mixer channel of its own while its source lives, so stopping a
// voice never halts another voice's sound. Clips are decoded on first play and kept.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace eng {

struct SdlMixerLibrary;

class SdlAudioBackend final : public AudioBackend {
 public:
  // Null, with the reason logged, when no audio device opens.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void Play(VoiceId voice, const AudioClip& clip, bool loop, float gain) override;
  void SetGain(VoiceId voice, float gain) override;
  void Stop(VoiceId voice) override;
  void Release(VoiceId voice) override;
  void ParameterChanged(const AudioMixer&, std::string_view, float) override {}

 private:
  explicit SdlAudioBackend(const SdlMixerLibrary& mix) : mix_(mix) {}
  int ChannelOf(VoiceId voice);
  Mix_Chunk* ChunkOf(const AudioClip& clip);

  const SdlMixerLibrary& mix_;
  std::map<VoiceId, int> channels_;
  std::vector<int> freeChannels_;
  int channelCount_ = 0;
  std::map<std::string, Mix_Chunk*> chunks_;  // by file; null when the file did not decode
};

}  // namespace eng
