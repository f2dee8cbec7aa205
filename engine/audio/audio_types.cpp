#include "engine/audio/audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/data_asset.h"

namespace eng {

void RegisterAudioTypes() {
  RegisterDataAssetKind<AudioClip>("AudioClip", ParseAudioClipAsset);
  RegisterDataAssetKind<AudioMixer>("AudioMixer", ParseAudioMixerAsset);
  ComponentRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace eng
