#pragma once
// The game window on SDL2: opens it, turns the platform's quit request into Application::Quit and presents frames.
// Drawing of the frame's contents is added by the rendering service.
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class Window {
 public:
  // Throws std::runtime_error with SDL's message when the video system or the window cannot be created.
  Window(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles window events (close, resize) and passes input events to the input bridge; returns false once the
  // platform asked to quit.
  bool PumpEvents();
  void Present();

  SDL_Window* handle() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace eng
