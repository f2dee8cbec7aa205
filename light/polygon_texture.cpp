/*
 * Turns a group's cached paths into a run of texels and applies the texture once at the end. A
 * cursor fills each row from left to right and checks no bounds itself, so a path must pass the
 * Fits test before WritePath emits it whole.
 */
#include "light/polygon_texture.h"

#include <algorithm>

namespace PolygonNs {
namespace {

class TexelWriter {
 public:
  explicit TexelWriter(eng::Texture2D& texture)
      : texture_(texture),
        capacity_(static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height())) {}

  std::size_t written() const { return written_; }
  // Whether `count` more texels fit and still leave room for the terminator.
  bool Fits(std::size_t count) const { return count < capacity_ - written_; }

  void Write(float r, float g, float b, float a) {
    texture_.SetPixel(x_, y_, eng::Color(r, g, b, a));
    ++written_;
    if (++x_ == texture_.width()) {
      x_ = 0;
      ++y_;
    }
  }

 private:
  eng::Texture2D& texture_;
  std::size_t capacity_;
  std::size_t written_ = 0;
  int x_ = 0;
  int y_ = 0;
};

void WritePath(TexelWriter& writer, const eng::PathD& path, const eng::Vector4& bounds, bool clockwise) {
  writer.Write(bounds.x, bounds.y, bounds.z, bounds.w);
  // The count includes the repeated first point: a triangle stores 4 here and takes 6 texels in
  // all.
  writer.Write(static_cast<float>(path.size() + 1), clockwise ? -1.0f : 1.0f, 0.0f, 1.0f);
  for (const eng::PointD& p : path) writer.Write(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f, 1.0f);
  writer.Write(static_cast<float>(path.front().x), static_cast<float>(path.front().y), 0.0f, 1.0f);
}

}  // namespace

GroupTextureWrite ConvertToTexture(eng::Texture2D& texture, const GamePolygonGroup& group) {
  TexelWriter writer(texture);
  GroupTextureWrite result;
  const eng::PathsD& paths = group.cacheData;
  // The flags and bounds come from GenerateAABB; a result changed since has no texels for its newer paths.
  const std::size_t described = std::min({paths.size(), group.isClockwise.size(), group.polygonAABBs.size()});
  if (!paths.empty() && !paths.front().empty()) {
    // Two passes over the same list put the clockwise paths first without sorting, so result order
    // survives within each winding.
    for (const bool clockwisePass : {true, false}) {
      for (std::size_t i = 0; i < described; ++i) {
        if (group.isClockwise[i] != clockwisePass || paths[i].empty()) continue;
        // The 3 covers the bounds, the count and the closing point. A path that is too long is
        // skipped rather than ending the loop, because a shorter one after it may still fit.
        if (!writer.Fits(paths[i].size() + 3)) {
          ++result.pathsLeftOut;
          continue;
        }
        WritePath(writer, paths[i], group.polygonAABBs[i], clockwisePass);
      }
    }
  }
  // Written even for an empty group, so that texels left by a longer earlier result are not taken
  // for current paths.
  writer.Write(0.0f, 0.0f, 0.0f, 0.0f);
  texture.Apply();
  result.texels = writer.written();
  return result;
}

}  // namespace PolygonNs
