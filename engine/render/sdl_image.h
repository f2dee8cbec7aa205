#pragma once
// The two SDL2_image calls the engine makes (reading an image asset, writing a screenshot), with the library
// opened on the first of them rather than at every start (see SharedLibrary).
#include <string>

struct SDL_Surface;

namespace eng::SdlImage {

// As IMG_Load: null with the reason in SDL_GetError, also when SDL2_image cannot be loaded.
SDL_Surface* Load(const std::string& file);
// As IMG_SavePNG: 0 when written, otherwise the reason is in SDL_GetError.
int SavePng(SDL_Surface* surface, const std::string& file);

}  // namespace eng::SdlImage
