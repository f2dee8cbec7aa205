#pragma once
// The game window on SDL2: opens it (resizable, vsync on), turns the platform's quit request into Application::Quit
// and presents frames. The frame's contents are drawn into it through its render backend in the Draw stage.
#include <memory>
#include <string>

#include "engine/render/sdl_render_backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class Window {
 public:
  // Opened while an engine runs: it sets that engine's screen size. Throws std::runtime_error with SDL's message
  // when the video system or the window cannot be created.
  Window(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles window events (close, resize) and passes input events to the input bridge; returns false once the
  // platform asked to quit.
  bool PumpEvents();
  // Shows what the Draw stage drew.
  void Present();

  // Hand it to RenderSystem::SetBackend to draw into this window.
  SdlRenderBackend& renderBackend() { return *backend_; }

  SDL_Window* handle() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderBackend> backend_;
};

}  // namespace eng
