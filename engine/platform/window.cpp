#include "engine/platform/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "engine/core/time.h"
#include "engine/input/sdl_input_bridge.h"

namespace eng {

Window::Window(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) throw std::runtime_error(std::string("SDL window could not be created: ") + SDL_GetError());
  // The offscreen driver has no display to pace the frames: its GL renderer (Mesa's, through EGL) then runs ahead
  // and holds well over a gigabyte within seconds, and starting it is most of the boot. It draws with the software
  // renderer into the driver's own framebuffer (not one SDL would back with GL again), as the headless screenshots do.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::string_view(driver) == "offscreen") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw std::runtime_error(std::string("SDL renderer could not be created: ") + SDL_GetError());
  backend_ = std::make_unique<SdlRenderBackend>(renderer_);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    redrawOnChange_ = std::make_unique<RedrawOnChangeBackend>(*backend_);
  }
  Screen::SetSize(width, height);
  SdlInputBridge::Open();
}

Window::~Window() {
  SdlInputBridge::Close();
  redrawOnChange_.reset();
  backend_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::PumpEvents() {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      Screen::SetSize(event.window.data1, event.window.data2);
    }
    // The window system dropped what was shown (or the surface was remade at a new size): draw the next frame.
    if (event.type == SDL_WINDOWEVENT && redrawOnChange_ &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      redrawOnChange_->Invalidate();
    }
    SdlInputBridge::Handle(event);
  }
  return open;
}

RenderBackend& Window::renderBackend() {
  if (redrawOnChange_) return *redrawOnChange_;
  return *backend_;
}

void Window::Present() {
  if (redrawOnChange_ && !redrawOnChange_->TakeDrawn()) return;
  SDL_RenderPresent(renderer_);
}

}  // namespace eng
