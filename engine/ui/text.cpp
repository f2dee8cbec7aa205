/*
 * Keeps a laid-out run of glyphs and turns it into quads. ContentChanged records the pass's width
 * and refreshes the run, and FillMesh refreshes again before drawing, which costs only a
 * comparison if nothing changed. Size queries go through a separate cache, so measuring leaves the
 * drawn run alone. Both caches are keyed on text, size, wrapping width and the atlas version.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng {

bool Text::Refresh(float wrapWidth) {
  GlyphAtlas& atlas = UISystem::Current().glyphs();
  if (text == runText_ && fontSize == runSize_ && wrapWidth == runWrap_ && atlas.version() == runAtlas_) return false;
  const std::uint64_t before = atlas.version();
  run_ = LayOutText(atlas, text, fontSize, wrapWidth);
  runText_ = text;
  runSize_ = fontSize;
  runWrap_ = wrapWidth;
  // Laying out may have grown the atlas, moving the glyphs placed before it grew: the run holds them as they are now.
  if (atlas.version() != before) run_ = LayOutText(atlas, text, fontSize, wrapWidth);
  runAtlas_ = atlas.version();
  ++layouts_;
  return true;
}

Vector2 Text::Measure(float wrapWidth, int slot) const {
  GlyphAtlas& atlas = UISystem::Current().glyphs();
  Measured& kept = measured_[slot];
  // There is one entry per slot, so asking for the width and the height in turn does not evict
  // either.
  if (kept.text != text || kept.size != fontSize || kept.wrap != wrapWidth || kept.atlas != atlas.version()) {
    const TextRun run = LayOutText(atlas, text, fontSize, wrapWidth);
    // Only the extent is kept, so atlas growth during the layout needs no second pass as in
    // Refresh. The version is read after the layout, so that growth does not make this entry
    // stale.
    kept = Measured{text, fontSize, wrapWidth, atlas.version(), Vector2(run.width(), run.height())};
  }
  return kept.extent;
}

// A wrapping width of 0 turns wrapping off.
float Text::preferredWidth() const { return Measure(0.0f, 0).x; }

float Text::preferredHeight() const {
  // Negative until the first layout pass; until then the rectangle itself is asked.
  float width = passWidth_;
  if (width < 0.0f) {
    const RectTransform* rect = rectTransform();
    width = rect ? rect->rect().width : 0.0f;
  }
  return Measure(WrapWidth(width), 1).y;
}

bool Text::ContentChanged(const Rect& rect) {
  passWidth_ = rect.width;
  return Refresh(WrapWidth(rect.width));
}

void Text::FillMesh(UIMesh& mesh, const UIMeshContext& context) {
  Refresh(WrapWidth(context.rect.width));
  const Texture2D* atlas = UISystem::Current().glyphs().texture();
  if (run_.glyphs.empty() || !atlas) return;
  mesh.texture = atlas;
  const int anchor = static_cast<int>(alignment);
  // The value encodes column and row: 5 gives column 2 and row 1, so alignX is 1 and alignY is
  // 0.5.
  const float alignX = static_cast<float>(anchor % 3) * 0.5f;
  const float alignY = static_cast<float>(anchor / 3) * 0.5f;
  const Rect& rect = context.rect;
  // With a height of 100, a run 40 high and alignY 0.5, the text starts 30 below the top edge.
  const float top = rect.yMax() - (rect.height - run_.height()) * alignY;
  WorldPlacement toScreen = context.toScreen;
  // Upright and unscaled: whole pixels keep the glyphs as sharp as they were rasterised.
  const bool upright = toScreen.axisX.ExactlyEquals(Vector2(1, 0)) && toScreen.axisY.ExactlyEquals(Vector2(0, 1));
  for (const TextRun::Placed& placed : run_.glyphs) {
    if (!placed.glyph.inked()) continue;
    const float lineLeft =
        rect.xMin() + (rect.width - run_.lineWidths[static_cast<std::size_t>(placed.line)]) * alignX;
    const float baseline = top - run_.metrics.ascent - run_.metrics.lineHeight * static_cast<float>(placed.line);
    Vector2 pen(lineLeft + placed.x, baseline);
    if (upright) {
      const Vector2 screen = toScreen.Map(pen);
      // The pen is snapped in screen space, before the glyph's box offset is added: a screen x of
      // 10.3 moves it by -0.3.
      pen += Vector2(std::round(screen.x) - screen.x, std::round(screen.y) - screen.y);
    }
    const Rect& box = placed.glyph.box;
    mesh.AddQuad(toScreen, Rect(pen.x + box.x, pen.y + box.y, box.width, box.height), placed.glyph.uv,
                 context.color);
  }
}

}  // namespace eng
