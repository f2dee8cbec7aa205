#pragma once
// Lines of glyphs for a text label: UTF-8 text broken at newlines and, when wrapping, at spaces (or inside a word
// longer than the width), with kerning; positions relative to the top-left of the text block, y up (so lines go
// down from 0).
#include <string_view>
#include <vector>

#include "engine/ui/glyph_atlas.h"

namespace eng {

struct TextRun {
  struct Placed {
    Glyph glyph;
    float x = 0;  // pen position on its line
    int line = 0;
  };
  std::vector<Placed> glyphs;
  std::vector<float> lineWidths;
  FontMetrics metrics;

  float width() const;
  float height() const { return metrics.lineHeight * static_cast<float>(lineWidths.size()); }
};

// A wrapWidth of zero or less does not wrap. Without a font the run is empty.
TextRun LayOutText(GlyphAtlas& atlas, std::string_view text, int pixelSize, float wrapWidth);

// The code points of UTF-8 text; malformed bytes read as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace eng
