#include "engine/platform/shared_library.h"

#include <SDL.h>

namespace eng {

void* SharedLibrary::Find(const char* symbol) {
  std::call_once(opened_, [this] {
    handle_ = SDL_LoadObject(file_.c_str());
    if (!handle_) failure_ = SDL_GetError();
  });
  if (!handle_) {
    SDL_SetError("%s", failure_.c_str());
    return nullptr;
  }
  return SDL_LoadFunction(handle_, symbol);
}

}  // namespace eng
