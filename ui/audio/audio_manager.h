#pragma once
// AudioManager: the three volumes (total, music, effect) in percent, turned into the four parameters of the
// game's mixer ("MusicDuck", "EffectDuck", "MusicVolume", "EffectVolume"), stored in the save file as
// GameSettings (100 minus each volume, so a file without the message means full volume), and the UI sound presets
// and background music it plays. It sits in the scene with its mixer and sources.
//
// Start-up order: the manager wakes before the save file has been read, so its first load finds nothing stored.
// The start-up routine calls ReloadSettings right after ArchiveManager::LoadUserArchive; that reload reads the
// stored volumes and applies them to the mixer, so a saved mute is heard from the start.
#include <cstdint>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace AudioNs {

class AudioManager : public SingletonMono<AudioManager> {
 public:
  enum class AudioPreset { UIClick = 0, UIOpen = 1, UIClose = 2 };
  enum class BGMType { None = -1, Normal = 0, Battle = 1 };
  enum class VolumeType { Total = 0, Music = 1, Effect = 2 };

  eng::Ref<eng::AudioMixer> MasterMixer;
  // One source per preset and per music kind, indexed by the enum's value.
  std::vector<eng::Ref<eng::AudioSource>> clipPreset;
  std::vector<eng::Ref<eng::AudioSource>> BGMS;
  BGMType CurrentBGM = BGMType::None;

  // Reads the stored volumes again and applies them to the mixer. False, doing nothing, when no audio manager is
  // in the scene; the volumes are read but the mixer untouched when the manager has no mixer.
  static bool ReloadSettings();

  void Init() override;
  // Stored as given (no clamping); the mixer clamps. A type outside the enum changes no volume but still applies,
  // stores and raises OnVolumeChange.
  void SetVolume(VolumeType type, std::int32_t value);
  // 0 for a type outside the enum.
  std::int32_t GetVolume(VolumeType type) const;
  // Writes the four mixer parameters; nothing without a mixer.
  void UpdateVolume();
  // Each plays or stops nothing when the list has no live source at the value's index.
  void PlayPreset(AudioPreset preset);
  void StopPreset(AudioPreset preset);
  // Switches the music; CurrentBGM follows the request even when its source is missing.
  void SetBGM(BGMType type);

  template <class V>
  void Visit(V& v) {
    v("MasterMixer", MasterMixer);
    v("clipPreset", clipPreset);
    v("BGMS", BGMS);
  }

 private:
  void LoadSettings();
  void Serialize();

  std::int32_t totalVolume = 100;
  std::int32_t musicVolume = 100;
  std::int32_t effectVolume = 100;

  // The manager that woke last; unlike Instance() it never makes one.
  inline static eng::Ref<AudioManager> live_;
};

}  // namespace AudioNs
