/*
 * Holds three percentage volumes, turns them into mixer parameters and a stored message, and
 * starts or stops sound sources chosen by enum value. Loading only fills the fields, and a
 * separate step passes them to the mixer. Setting a volume runs the full chain: change the field,
 * apply, save, then tell listeners.
 */
#include "ui/audio/audio_manager.h"

#include <memory>

#include "ClientArchive.pb.h"
#include "core/event/event_manager.h"
#include "data/archive/archive_manager.h"
#include "engine/core/math/mathf.h"
#include "ui/audio/audio_event.h"

namespace AudioNs {
namespace {

// The live source at the enum value's index, or null.
template <class E>
eng::AudioSource* SourceAt(const std::vector<eng::Ref<eng::AudioSource>>& sources, E value) {
  // Signed, so that BGMType::None, which is −1, is caught by the range check and does not turn
  // into a huge index.
  const auto index = static_cast<std::int64_t>(value);
  if (index < 0 || index >= static_cast<std::int64_t>(sources.size())) return nullptr;
  return sources[static_cast<std::size_t>(index)].get();
}

}  // namespace

bool AudioManager::ReloadSettings() {
  if (!live_) return false;
  // Must come before UpdateVolume, which works only from the loaded fields.
  live_->LoadSettings();
  live_->UpdateVolume();
  return true;
}

void AudioManager::Init() {
  live_ = this;
  LoadSettings();
  // The mixer keeps its asset's levels until the settings are reloaded after the save file is read.
}

void AudioManager::LoadSettings() {
  auto settings = std::make_shared<ArchiveNs::GameSettings>();
  ArchiveNs::ArchiveManager::LoadData(settings);
  totalVolume = 100 - settings->totalvolume();
  musicVolume = 100 - settings->musicvolume();
  effectVolume = 100 - settings->effectvolume();
}

void AudioManager::SetVolume(VolumeType type, std::int32_t value) {
  switch (type) {
    case VolumeType::Total: totalVolume = value; break;
    case VolumeType::Music: musicVolume = value; break;
    case VolumeType::Effect: effectVolume = value; break;
  }
  UpdateVolume();
  Serialize();
  // Raised last, so a listener that calls GetVolume already gets the new value.
  EventManageNs::EventManager::TriggerEvent(this, AudioEvent::OnVolumeChange);
}

std::int32_t AudioManager::GetVolume(VolumeType type) const {
  switch (type) {
    case VolumeType::Total: return totalVolume;
    case VolumeType::Music: return musicVolume;
    case VolumeType::Effect: return effectVolume;
  }
  return 0;
}

void AudioManager::UpdateVolume() {
  if (!MasterMixer) return;
  const float total = eng::Mathf::Clamp01(static_cast<float>(totalVolume) / 100.0f);
  // The total scales both groups: with total 50 and music 50, music is 0.25 and "MusicDuck"
  // becomes 0.75 · −80 = −60.
  const float music = total * eng::Mathf::Clamp01(static_cast<float>(musicVolume) / 100.0f);
  const float effect = total * eng::Mathf::Clamp01(static_cast<float>(effectVolume) / 100.0f);
  MasterMixer->SetFloat("MusicDuck", (1.0f - music) * -80.0f);
  MasterMixer->SetFloat("EffectDuck", (1.0f - effect) * -80.0f);
  // Acts as a switch beside the gradual duck level: −80 at exactly zero, otherwise 0.
  MasterMixer->SetFloat("MusicVolume", music == 0.0f ? -80.0f : 0.0f);
  MasterMixer->SetFloat("EffectVolume", effect == 0.0f ? -80.0f : 0.0f);
}

void AudioManager::Serialize() {
  auto settings = std::make_shared<ArchiveNs::GameSettings>();
  // The inverse of LoadSettings: a volume of 30 is stored as 70 and read back as 30. All three are
  // written each time, since the message is built anew.
  settings->set_totalvolume(100 - totalVolume);
  settings->set_musicvolume(100 - musicVolume);
  settings->set_effectvolume(100 - effectVolume);
  ArchiveNs::ArchiveManager::SaveData(settings);
}

void AudioManager::PlayPreset(AudioPreset preset) {
  if (eng::AudioSource* source = SourceAt(clipPreset, preset)) source->Play();
}

void AudioManager::StopPreset(AudioPreset preset) {
  if (eng::AudioSource* source = SourceAt(clipPreset, preset)) source->Stop();
}

void AudioManager::SetBGM(BGMType type) {
  // Asking for the current music again must not restart it.
  if (type == CurrentBGM) return;
  // When nothing is playing CurrentBGM is None, which has no source, so there is nothing to stop.
  // A request for None likewise stops the music and starts no other.
  if (eng::AudioSource* playing = SourceAt(BGMS, CurrentBGM)) playing->Stop();
  CurrentBGM = type;
  if (eng::AudioSource* next = SourceAt(BGMS, type)) next->Play();
}

}  // namespace AudioNs
