/*
 * Loads an image through SDL, converts it to one fixed pixel layout and hands out single pixels as
 * comparable, printable colours for test assertions.
 */
#pragma once
// A PNG screenshot read back as RGBA bytes, addressed in screen pixels (origin bottom-left).
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/math/vector3.h"

namespace testsupport {

struct Rgb {
  int r, g, b;
  int brightness() const { return r + g + b; }
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class ScreenshotPixels {
 public:
  explicit ScreenshotPixels(const std::filesystem::path& file) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.string().c_str()), &SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(std::string("cannot read ") + file.string() + ": " + IMG_GetError());
    // After conversion each pixel is four bytes in the order R, G, B, A whatever the file held,
    // which At relies on.
    surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgb At(int x, int y) const {
    // Rows are stored top first, so y is flipped: with height 100, y 0 reads row 99. Pitch is in
    // bytes and may exceed width times 4.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch + x * 4;
    return Rgb{p[0], p[1], p[2]};
  }
  Rgb At(eng::Vector3 screen) const { return At(static_cast<int>(screen.x), static_cast<int>(screen.y)); }

 private:
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, &SDL_FreeSurface};
};

}  // namespace testsupport
