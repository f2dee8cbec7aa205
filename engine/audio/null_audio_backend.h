#pragma once
// The backend of tests and headless runs: plays nothing, records everything. No device is needed.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace eng {

class NullAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    std::string clip;
    bool loop = false;
    float gain = 1.0f;
  };

  void Play(VoiceId voice, const AudioClip& clip, bool loop, float gain) override;
  void SetGain(VoiceId voice, float gain) override;
  void Stop(VoiceId voice) override;
  void Release(VoiceId voice) override;
  void ParameterChanged(const AudioMixer& mixer, std::string_view name, float decibels) override;

  // The latest value of every parameter set, by name.
  const std::map<std::string, float, std::less<>>& parameters() const { return parameters_; }
  // Clip names in the order they were started, restarts included.
  const std::vector<std::string>& started() const { return started_; }
  // The voices playing now.
  const std::map<VoiceId, Voice>& playing() const { return playing_; }
  // The gain of the clip playing by that name; none when it is not playing.
  std::optional<float> GainOf(std::string_view clip) const;

 private:
  std::map<std::string, float, std::less<>> parameters_;
  std::vector<std::string> started_;
  std::map<VoiceId, Voice> playing_;
};

}  // namespace eng
