/*
 * Finds the two SDL2_image functions by name in a library opened at run time. The header supplies
 * only their types through decltype, and a function that is not found becomes that call's usual
 * failure value.
 */
#include "engine/render/sdl_image.h"

#include <SDL_image.h>

#include "engine/platform/shared_library.h"

namespace eng::SdlImage {
namespace {

SharedLibrary& Library() {
#if defined(__ANDROID__)
  static SharedLibrary library("libSDL2_image.so");
#else
  static SharedLibrary library("libSDL2_image-2.0.so.0");
#endif
  return library;
}

}  // namespace

SDL_Surface* Load(const std::string& file) {
  auto* const load = Library().Function<decltype(IMG_Load)>("IMG_Load");
  return load ? load(file.c_str()) : nullptr;
}

int SavePng(SDL_Surface* surface, const std::string& file) {
  auto* const save = Library().Function<decltype(IMG_SavePNG)>("IMG_SavePNG");
  return save ? save(surface, file.c_str()) : -1;
}

}  // namespace eng::SdlImage
