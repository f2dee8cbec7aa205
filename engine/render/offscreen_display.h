#pragma once
// A display nobody sees, for headless screenshots: a hidden window of SDL's offscreen video driver (chosen inside
// the program, whatever the environment says) with the software renderer, drawn through the SDL backend. Creating
// it sets the screen size to its size.
#include <memory>

#include "engine/render/sdl_render_backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class OffscreenDisplay {
 public:
  // Throws std::runtime_error with SDL's message when the video system, window or renderer cannot be created.
  OffscreenDisplay(int width, int height);
  ~OffscreenDisplay();
  OffscreenDisplay(const OffscreenDisplay&) = delete;
  OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;

  SdlRenderBackend& backend() { return *backend_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  void Release();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderBackend> backend_;
  bool videoStarted_ = false;
};

}  // namespace eng
