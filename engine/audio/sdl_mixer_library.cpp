/*
 * Looks the SDL2_mixer functions up by name in the shared library at run time and hands them out
 * as one table of pointers. The table is all or nothing: one missing symbol makes the result null.
 */
#include "engine/audio/sdl_mixer_library.h"

#include "engine/platform/shared_library.h"

namespace eng {

const SdlMixerLibrary* SdlMixerLibrary::Load() {
#if defined(__ANDROID__)
  static SharedLibrary library("libSDL2_mixer.so");
#else
  static SharedLibrary library("libSDL2_mixer-2.0.so.0");
#endif
  // Static, like the library object, so the returned pointer outlives the call. A repeated call
  // looks the names up again into this same table.
  static SdlMixerLibrary functions;
  functions.openAudio = library.Function<decltype(Mix_OpenAudio)>("Mix_OpenAudio");
  functions.closeAudio = library.Function<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
  functions.allocateChannels = library.Function<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
  functions.loadWav = library.Function<decltype(Mix_LoadWAV)>("Mix_LoadWAV");
  functions.freeChunk = library.Function<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
  functions.playChannel = library.Function<decltype(Mix_PlayChannel)>("Mix_PlayChannel");
  functions.haltChannel = library.Function<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
  functions.volume = library.Function<decltype(Mix_Volume)>("Mix_Volume");
  // Once this holds, a caller can use each pointer without a null check of its own.
  const bool complete = functions.openAudio && functions.closeAudio && functions.allocateChannels &&
                        functions.loadWav && functions.freeChunk && functions.playChannel &&
                        functions.haltChannel && functions.volume;
  return complete ? &functions : nullptr;
}

}  // namespace eng
