#include "engine/ui/glyph_atlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/asset_paths.h"

namespace eng {
namespace {

// The atlas starts as a strip and doubles as it fills: every texel costs a float copy on the CPU and a byte copy in
// the renderer, and the start menu's glyphs fit in 512 x 128.
constexpr int kFirstHeight = 128;
constexpr int kMaxHeight = 4096;
constexpr int kPadding = 1;  // clear texels between glyphs, so filtering never picks up a neighbour

std::unique_ptr<Texture2D> NewTexture(int height) {
  auto texture = std::make_unique<Texture2D>(GlyphAtlas::kWidth, height);
  texture->SetName("UI glyph atlas");
  texture->SetWrapMode(TextureWrapMode::Clamp);
  return texture;
}

}  // namespace

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() {
  for (auto& [size, face] : faces_) {
    if (face.font) TTF_CloseFont(face.font);
  }
  if (started_) TTF_Quit();
}

GlyphAtlas::Face* GlyphAtlas::FaceFor(int pixelSize) {
  if (pixelSize <= 0) return nullptr;
  if (const auto found = faces_.find(pixelSize); found != faces_.end()) return found->second.font ? &found->second : nullptr;
  Face& face = faces_[pixelSize];
  if (!started_) {
    if (TTF_Init() != 0) {
      if (!reportedMissing_) Log::ErrorF("Text cannot be drawn: SDL_ttf did not start: {}", TTF_GetError());
      reportedMissing_ = true;
      return nullptr;
    }
    started_ = true;
  }
  // FreeType reads the file as it needs it (the tables, then each glyph it is asked for), through blocks that every
  // size shares: reading all of it up front would copy most of a megabyte that the menu's few glyphs never touch.
  const std::string path = (AssetPaths::Root() / kFontFile).string();
  if (!fontFile_) fontFile_ = BlockCachedFile::Open(path);
  SDL_RWops* source = fontFile_ ? fontFile_->NewReader() : nullptr;
  face.font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
  if (!face.font) {
    if (!reportedMissing_) {
      Log::ErrorF("Text cannot be drawn: the font '{}' could not be opened: {}", path,
                  source ? TTF_GetError() : SDL_GetError());
    }
    reportedMissing_ = true;
    return nullptr;
  }
  face.metrics.ascent = static_cast<float>(TTF_FontAscent(face.font));
  face.metrics.descent = static_cast<float>(TTF_FontDescent(face.font));
  face.metrics.lineHeight = static_cast<float>(TTF_FontLineSkip(face.font));
  return &face;
}

const FontMetrics* GlyphAtlas::Metrics(int pixelSize) {
  Face* face = FaceFor(pixelSize);
  return face ? &face->metrics : nullptr;
}

const Glyph* GlyphAtlas::Find(int pixelSize, char32_t codepoint) {
  Face* face = FaceFor(pixelSize);
  if (!face) return nullptr;
  auto found = face->glyphs.find(codepoint);
  if (found == face->glyphs.end()) found = face->glyphs.emplace(codepoint, Rasterise(*face, codepoint)).first;
  return &found->second;
}

float GlyphAtlas::Kerning(int pixelSize, char32_t left, char32_t right) {
  Face* face = FaceFor(pixelSize);
  if (!face) return 0.0f;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, left, right));
}

Glyph GlyphAtlas::Rasterise(Face& face, char32_t codepoint) {
  Glyph glyph;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(face.font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
    glyph.advance = static_cast<float>(advance);
  }
  ++rasterised_;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, codepoint, SDL_Color{255, 255, 255, 255});
  if (!rendered) return glyph;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return glyph;
  // The inked part of the bitmap. Surface rows go down from the line box's top, `ascent` above the baseline;
  // column 0 lies at the pen, or at the glyph's left edge when it reaches left of the pen.
  const auto alphaAt = [surface](int x, int y) {
    return static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
  };
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= 0) {
    const int w = right - left + 1;
    const int h = bottom - top + 1;
    int atX = 0, atY = 0;
    if (Reserve(w, h, atX, atY)) {
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          // Atlas rows go up: the bitmap's top row lands on its highest row.
          texture_->SetPixel(atX + x, atY + h - 1 - y, Color(1, 1, 1, alphaAt(left + x, top + y) / 255.0f));
        }
      }
      const float originX = static_cast<float>(std::min(minX, 0) + left);
      const float topY = face.metrics.ascent - static_cast<float>(top);
      glyph.box = Rect(originX, topY - static_cast<float>(h), static_cast<float>(w), static_cast<float>(h));
      const float width = static_cast<float>(texture_->width());
      const float height = static_cast<float>(texture_->height());
      glyph.uv = Rect(static_cast<float>(atX) / width, static_cast<float>(atY) / height, static_cast<float>(w) / width,
                      static_cast<float>(h) / height);
    }
  }
  SDL_FreeSurface(surface);
  return glyph;
}

bool GlyphAtlas::Reserve(int w, int h, int& x, int& y) {
  if (w + kPadding > kWidth) return false;
  if (!texture_) texture_ = NewTexture(kFirstHeight);
  if (shelfX_ + w + kPadding > kWidth) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  while (shelfY_ + h + kPadding > texture_->height()) {
    if (texture_->height() * 2 > kMaxHeight) {
      Log::Error("The UI glyph atlas is full: further glyphs are not drawn");
      return false;
    }
    Grow();
  }
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

void GlyphAtlas::Grow() {
  const int oldHeight = texture_->height();
  std::unique_ptr<Texture2D> grown = NewTexture(oldHeight * 2);
  std::vector<Color> pixels = texture_->GetPixels();
  pixels.resize(static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(oldHeight) * 2, Color::clear());
  grown->SetPixels(std::move(pixels));
  // The glyphs keep their texels; their v coordinates halve.
  for (auto& [size, face] : faces_) {
    for (auto& [codepoint, glyph] : face.glyphs) glyph.uv = Rect(glyph.uv.x, glyph.uv.y * 0.5f, glyph.uv.width, glyph.uv.height * 0.5f);
  }
  texture_ = std::move(grown);
  ++version_;
}

void GlyphAtlas::Apply() {
  if (texture_ && texture_->hasPendingChanges()) texture_->Apply();
}

}  // namespace eng
