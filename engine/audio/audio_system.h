#pragma once
// The audio service of one Engine, made on first use. It starts with the null backend, which records what plays;
// the real window's run opens a device with OpenDevice. Each audio source is one voice of the backend; when a
// mixer parameter changes, the voices playing through that mixer get their new gains at once.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/object.h"

namespace eng {

class AudioMixer;
class AudioSource;
class Engine;
class NullAudioBackend;
class ServiceList;

class AudioSystem {
 public:
  static AudioSystem& Current();
  // Null when the current engine has none yet (or there is no engine).
  static AudioSystem* Existing();

  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem();

  // Switches to SDL2_mixer's device, opened when the first sound plays; when none opens then, the reason is logged
  // and the null backend plays. Call it before anything plays: voices playing on the null backend are not carried
  // over.
  void OpenDevice();
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The recording backend, or null when another backend is in use.
  NullAudioBackend* recorder();

  void Play(AudioSource& source);
  void Stop(AudioSource& source);
  void Forget(AudioSource& source);
  void OnMixerChanged(const AudioMixer& mixer, std::string_view name, float decibels);

 private:
  friend class ServiceList;
  AudioSystem();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Ref<AudioSource>> playing_;
};

}  // namespace eng
