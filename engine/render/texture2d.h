#pragma once
// A CPU-side texture of RGBA float texels. Drawing backends upload it when it has changes that Apply published.
#include <cstdint>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/object.h"

namespace eng {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D : public Object {
 public:
  // Every texel starts as clear (0, 0, 0, 0). Throws std::invalid_argument unless both sizes are positive.
  Texture2D(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

  // (0, 0) is the bottom-left texel. Coordinates outside the texture throw std::out_of_range.
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;
  // Row by row from the bottom; throws std::invalid_argument unless there are exactly width * height texels.
  void SetPixels(std::vector<Color> pixels);
  const std::vector<Color>& GetPixels() const { return pixels_; }

  // Publishes the texel changes made since the last Apply.
  void Apply();
  // Texel changes not yet published by Apply.
  bool hasPendingChanges() const { return pendingChanges_; }
  std::uint64_t applyCount() const { return applyCount_; }

 private:
  std::size_t IndexOf(int x, int y) const;

  int width_;
  int height_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  std::vector<Color> pixels_;
  bool pendingChanges_ = false;
  std::uint64_t applyCount_ = 0;
};

}  // namespace eng
