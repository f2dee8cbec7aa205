// Libraries opened on first use: the engine's codec libraries resolve to working functions, and a library or a
// function that is missing answers null with a reason instead of crashing.
#include "engine/platform/shared_library.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/sdl_mixer_library.h"

namespace {

TEST(SharedLibrary, MissingLibraryAnswersNullWithItsReasonEveryTime) {
  eng::SharedLibrary library("libno-such-library-here.so.0");
  for (int attempt = 0; attempt < 2; ++attempt) {
    SDL_ClearError();
    EXPECT_EQ(library.Function<decltype(SDL_GetError)>("SDL_GetError"), nullptr);
    EXPECT_NE(std::string(SDL_GetError()).find("libno-such-library-here"), std::string::npos) << SDL_GetError();
  }
}

TEST(SharedLibrary, MissingFunctionAnswersNullWhileOthersResolve) {
  eng::SharedLibrary library("libSDL2-2.0.so.0");
  EXPECT_EQ(library.Function<void()>("SDL_NoSuchFunctionAnywhere"), nullptr);
  auto* const version = library.Function<decltype(SDL_GetVersion)>("SDL_GetVersion");
  ASSERT_NE(version, nullptr);
  SDL_version found{};
  version(&found);
  EXPECT_EQ(found.major, 2);
}

TEST(SdlMixerLibrary, ResolvesEveryFunctionTheSoundBackendCalls) {
  const eng::SdlMixerLibrary* mix = eng::SdlMixerLibrary::Load();
  ASSERT_NE(mix, nullptr) << SDL_GetError();
  // A chunk that is not there decodes to null with a reason, through the loaded library.
  EXPECT_EQ(mix->loadWav("no-such-clip.wav"), nullptr);
}

}  // namespace
