#pragma once
// The game window on SDL2: opens it (resizable, vsync on), turns the platform's quit request into Application::Quit
// and presents frames. The frame's contents are drawn into it through its render backend in the Draw stage; with
// SDL's software renderer, a frame equal to the one shown is neither drawn nor presented again.
#include <memory>
#include <string>

#include "engine/platform/redraw_on_change_backend.h"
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

  // Handles window events (close, resize, exposure) and passes input events to the input bridge; returns false once the
  // platform asked to quit.
  bool PumpEvents();
  // Shows what the Draw stage drew; nothing to do when it drew nothing new.
  void Present();

  // Hand it to RenderSystem::SetBackend to draw into this window.
  RenderBackend& renderBackend();

  SDL_Window* handle() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderBackend> backend_;
  // Only over the software renderer, whose target keeps its pixels between presents; a GPU renderer's back buffer
  // does not, and its presents pace the frames.
  std::unique_ptr<RedrawOnChangeBackend> redrawOnChange_;
};

}  // namespace eng
