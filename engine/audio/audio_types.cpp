/*
 * Registers AudioSource under the type name that scene files use.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"

namespace eng {

void RegisterAudioTypes() {
  ComponentRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace eng
