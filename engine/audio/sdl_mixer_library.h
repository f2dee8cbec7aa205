#pragma once
// The SDL2_mixer calls the sound backend makes, resolved when the device is first opened rather than at every
// start: SDL2_mixer brings every sound codec's library with it (see SharedLibrary).
#include <SDL_mixer.h>

namespace eng {

struct SdlMixerLibrary {
  decltype(Mix_OpenAudio)* openAudio = nullptr;
  decltype(Mix_CloseAudio)* closeAudio = nullptr;
  decltype(Mix_AllocateChannels)* allocateChannels = nullptr;
  decltype(Mix_LoadWAV)* loadWav = nullptr;
  decltype(Mix_FreeChunk)* freeChunk = nullptr;
  decltype(Mix_PlayChannel)* playChannel = nullptr;
  decltype(Mix_HaltChannel)* haltChannel = nullptr;
  decltype(Mix_Volume)* volume = nullptr;

  // Null, with the reason in SDL_GetError, when the library or one of its functions cannot be loaded.
  static const SdlMixerLibrary* Load();
};

}  // namespace eng
