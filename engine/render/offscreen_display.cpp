#include "engine/render/offscreen_display.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/time.h"

namespace eng {

OffscreenDisplay::OffscreenDisplay(int width, int height) {
  if (width <= 0 || height <= 0) {
    throw std::runtime_error(fmt::format("An offscreen display of {}x{} pixels has no area", width, height));
  }
  // Only the choice made when video starts counts; the hint is lifted again so a real window made later in the
  // process gets the platform's own driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (started != 0) throw std::runtime_error(std::string("SDL offscreen video could not start: ") + SDL_GetError());
  videoStarted_ = true;
  window_ = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  if (!window_) {
    const std::string error = SDL_GetError();
    Release();
    throw std::runtime_error("SDL offscreen window could not be created: " + error);
  }
  // The software renderer draws into the window's surface; without this SDL would put a GL texture behind that
  // surface and load the platform's GL stack for a window nobody sees.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  if (!renderer_) {
    const std::string error = SDL_GetError();
    Release();
    throw std::runtime_error("SDL software renderer could not be created: " + error);
  }
  backend_ = std::make_unique<SdlRenderBackend>(renderer_);
  Screen::SetSize(width, height);
}

OffscreenDisplay::~OffscreenDisplay() { Release(); }

void OffscreenDisplay::Release() {
  backend_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  renderer_ = nullptr;
  window_ = nullptr;
  videoStarted_ = false;
}

}  // namespace eng
