#pragma once
// A shared library opened on first use, through SDL's loader. SDL2_image and SDL2_mixer pull in some forty more
// libraries (every image and sound codec); the start menu needs none of them, and each one costs every start its
// mapping and symbol relocations. A library or function that cannot be found answers null with the reason in
// SDL_GetError, never a crash. Once open, the library stays loaded until the process ends (its codecs may have
// registered exit handlers).
#include <mutex>
#include <string>
#include <utility>

namespace eng {

class SharedLibrary {
 public:
  // `file` is the library's name for the platform's loader.
  explicit SharedLibrary(std::string file) : file_(std::move(file)) {}
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The function named `symbol`, typed as `F` (the library header's declaration: `Function<decltype(IMG_Load)>`);
  // null when the library or the function cannot be loaded, with the reason in SDL_GetError.
  template <class F>
  F* Function(const char* symbol) {
    return reinterpret_cast<F*>(Find(symbol));
  }

 private:
  void* Find(const char* symbol);

  std::string file_;
  std::once_flag opened_;
  void* handle_ = nullptr;
  std::string failure_;
};

}  // namespace eng
