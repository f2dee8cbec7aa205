#pragma once
// The UI's glyphs: DejaVu Sans (the font the build ships, "fonts/DejaVuSans.ttf" under the asset folder) through
// SDL2_ttf, one font per pixel size, each glyph rasterised once on first use into one atlas texture of white
// glyphs with their coverage in alpha (labels tint them). When the atlas is full it doubles its height; the uv
// rectangles change then, which `version` tells. A font that cannot be opened is logged once and its text shows
// nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math/rect.h"
#include "engine/platform/block_cached_file.h"
#include "engine/render/texture2d.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

struct FontMetrics {
  float ascent = 0;      // baseline to the top of the line box
  float descent = 0;     // baseline to the bottom of the line box (negative)
  float lineHeight = 0;  // baseline to baseline
};

struct Glyph {
  float advance = 0;
  // The bitmap's rectangle relative to the pen on the baseline (y up), and where it lies in the atlas; empty for
  // glyphs without ink (spaces).
  Rect box;
  Rect uv;
  bool inked() const { return box.width > 0 && box.height > 0; }
};

class GlyphAtlas {
 public:
  static constexpr const char* kFontFile = "fonts/DejaVuSans.ttf";
  static constexpr int kWidth = 512;

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Null when the font cannot be opened at that size.
  const FontMetrics* Metrics(int pixelSize);
  // Rasterised into the atlas on first use; null when the font cannot be opened.
  const Glyph* Find(int pixelSize, char32_t codepoint);
  float Kerning(int pixelSize, char32_t left, char32_t right);

  // Null until the first inked glyph.
  const Texture2D* texture() const { return texture_.get(); }
  // Bumped whenever uv rectangles of glyphs already handed out change.
  std::uint64_t version() const { return version_; }
  // Glyphs rasterised since the atlas was made.
  std::uint64_t rasterisedCount() const { return rasterised_; }
  // Publishes the glyphs rasterised since the last call to the texture's users.
  void Apply();

 private:
  struct Face {
    TTF_Font* font = nullptr;
    FontMetrics metrics;
    std::map<char32_t, Glyph> glyphs;
  };

  Face* FaceFor(int pixelSize);
  Glyph Rasterise(Face& face, char32_t codepoint);
  // Room for a w x h bitmap; false when the atlas cannot grow further.
  bool Reserve(int w, int h, int& x, int& y);
  void Grow();

  bool started_ = false;
  bool reportedMissing_ = false;
  std::unique_ptr<BlockCachedFile> fontFile_;  // outlives the faces, which read it
  std::map<int, Face> faces_;
  std::unique_ptr<Texture2D> texture_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  std::uint64_t version_ = 1;
  std::uint64_t rasterised_ = 0;
};

}  // namespace eng
