/*
 * Decodes UTF-8 and sets the code points out in lines. Layout moves a pen along the current line,
 * placing glyphs with kerning, and starts a new line at a newline character, before a word that
 * does not fit, or inside a word too long for a line. Words are measured before they are placed,
 * with the same advances and kerning, so that the decision to wrap comes first.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

float TextRun::width() const {
  float widest = 0;
  for (float w : lineWidths) widest = std::max(widest, w);
  return widest;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte or a sequence cut off by the end of the text costs one replacement
    // character and one byte.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask strips the length bits: for C3 A9 it is 0x1F, leaving 3, and the loop makes (3 <<
    // 6) | 0x29 = 0xE9.
    char32_t codepoint = length == 1 ? byte : byte & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = valid && (next >> 6) == 0x2;
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    out.push_back(valid ? codepoint : kReplacement);
    // Stepping one byte after a bad sequence keeps what follows it: C3 41 decodes to a replacement
    // and then 'A'.
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

TextRun LayOutText(GlyphAtlas& atlas, std::string_view text, int pixelSize, float wrapWidth) {
  TextRun run;
  const FontMetrics* metrics = atlas.Metrics(pixelSize);
  // Without metrics the run has no lines at all, whereas empty text gets one line of width 0.
  if (!metrics) return run;
  run.metrics = *metrics;
  const std::vector<char32_t> codepoints = DecodeUtf8(text);

  int line = 0;
  float pen = 0;
  char32_t previous = 0;
  std::size_t lineStart = run.glyphs.size();
  run.lineWidths.push_back(0);
  const auto newLine = [&] {
    ++line;
    pen = 0;
    // Keeps kerning from reaching across the line break.
    previous = 0;
    lineStart = run.glyphs.size();
    run.lineWidths.push_back(0);
  };
  const auto place = [&](char32_t c) {
    const Glyph* glyph = atlas.Find(pixelSize, c);
    if (!glyph) return;
    pen += previous ? atlas.Kerning(pixelSize, previous, c) : 0.0f;
    run.glyphs.push_back(TextRun::Placed{*glyph, pen, line});
    pen += glyph->advance;
    previous = c;
    // Spaces move the pen but not the line's width, so trailing ones do not shift aligned text.
    if (c != U' ') run.lineWidths.back() = pen;
  };

  for (std::size_t i = 0; i < codepoints.size();) {
    const char32_t c = codepoints[i];
    if (c == U'\n') {
      newLine();
      ++i;
      continue;
    }
    // Spaces are placed without a fit test, so they can run past the edge and never start a line
    // themselves.
    if (c == U' ' || wrapWidth <= 0) {
      place(c);
      ++i;
      continue;
    }
    // A word: moved to the next line when it does not fit and is not the first thing on its line.
    std::size_t end = i;
    float wordWidth = 0;
    char32_t kernedAfter = previous;
    while (end < codepoints.size() && codepoints[end] != U' ' && codepoints[end] != U'\n') {
      const Glyph* glyph = atlas.Find(pixelSize, codepoints[end]);
      wordWidth += (glyph ? glyph->advance : 0.0f) +
                   (kernedAfter ? atlas.Kerning(pixelSize, kernedAfter, codepoints[end]) : 0.0f);
      kernedAfter = codepoints[end];
      ++end;
    }
    // With the pen at 80, a word of 30 and a limit of 100, 110 is too wide and the word moves
    // down. The second test avoids leaving an empty line above a long word.
    if (pen + wordWidth > wrapWidth && run.glyphs.size() > lineStart) newLine();
    for (; i < end; ++i) {
      // At pen 0 a glyph is placed even if it is wider than the line, so a very narrow rectangle
      // does not produce blank lines.
      const Glyph* glyph = atlas.Find(pixelSize, codepoints[i]);
      // A word longer than the whole line breaks where it reaches the edge.
      if (glyph && pen > 0 && pen + glyph->advance > wrapWidth) newLine();
      place(codepoints[i]);
    }
  }
  return run;
}

}  // namespace eng
