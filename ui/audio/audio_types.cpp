/*
 * Makes the audio component and the enums it uses known to the engine by name: the component type
 * is registered under a string, and each listed enum value is tied to a string spelled like its
 * enumerator.
 */
#include "ui/audio/audio_types.h"

#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"
#include "ui/audio/audio_event.h"
#include "ui/audio/audio_manager.h"

namespace AudioNs {

void RegisterAudioTypes() {
  eng::ComponentRegistry::Register<AudioManager>("AudioManager");
  // The name tables are written by hand, so an enumerator added to one of these enums has no name
  // here until its pair is added too.
  eng::RegisterEnumNames<AudioEvent>({{AudioEvent::OnVolumeChange, "OnVolumeChange"}});
  using Preset = AudioManager::AudioPreset;
  eng::RegisterEnumNames<Preset>({{Preset::UIClick, "UIClick"}, {Preset::UIOpen, "UIOpen"}, {Preset::UIClose, "UIClose"}});
  using BGM = AudioManager::BGMType;
  eng::RegisterEnumNames<BGM>({{BGM::None, "None"}, {BGM::Normal, "Normal"}, {BGM::Battle, "Battle"}});
  using Volume = AudioManager::VolumeType;
  eng::RegisterEnumNames<Volume>({{Volume::Total, "Total"}, {Volume::Music, "Music"}, {Volume::Effect, "Effect"}});
}

}  // namespace AudioNs
