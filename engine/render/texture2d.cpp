/*
 * Holds texels as rows of colours in a size fixed at construction. Edits only mark changes as
 * pending; Apply raises the count that a backend compares to decide on a new upload.
 */
#include "engine/render/texture2d.h"

#include <stdexcept>

#include <fmt/format.h>

namespace eng {

Texture2D::Texture2D(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument(fmt::format("Texture2D size {}x{} is not positive", width, height));
  }
  // Widened before multiplying, since a product such as 65536 x 65536 would overflow int.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color::clear());
}

std::size_t Texture2D::IndexOf(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) {
    throw std::out_of_range(fmt::format("Texture2D texel ({}, {}) is outside {}x{}", x, y, width_, height_));
  }
  // In a texture 4 wide, texel (1, 2) is at 2 * 4 + 1 = 9.
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

void Texture2D::SetPixel(int x, int y, Color color) {
  pixels_[IndexOf(x, y)] = color;
  pendingChanges_ = true;
}

Color Texture2D::GetPixel(int x, int y) const { return pixels_[IndexOf(x, y)]; }

void Texture2D::SetPixels(std::vector<Color> pixels) {
  // Checked before the move, so a rejected call leaves the texels as they were.
  if (pixels.size() != pixels_.size()) {
    throw std::invalid_argument(
        fmt::format("Texture2D {}x{} takes {} texels, got {}", width_, height_, pixels_.size(), pixels.size()));
  }
  pixels_ = std::move(pixels);
  pendingChanges_ = true;
}

void Texture2D::Apply() {
  pendingChanges_ = false;
  ++applyCount_;
}

}  // namespace eng
