#pragma once
// A text label: UTF-8 text in DejaVu Sans at a pixel size, aligned in its rectangle, wrapped at its width unless
// it overflows horizontally. Its glyphs come from the UI's glyph atlas (rasterised once per glyph and size); the
// label lays its glyphs out again only when its text, size, wrapping width or the atlas changed, and otherwise
// costs the copy of its kept mesh. As a layout element it reports the size of its text.
#include <cstdint>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_layout.h"

namespace eng {

enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic, public ILayoutElement {
 public:
  template <class V>
  void Visit(V& v) {
    v("text", text);
    v("fontSize", fontSize);
    v("alignment", alignment);
    v("horizontalOverflow", horizontalOverflow);
    VisitGraphic(v);
  }

  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

  // The text's extent: its widest line unwrapped, and its height wrapped at the current width.
  float preferredWidth() const override;
  float preferredHeight() const override;

  // Times this label laid its glyphs out.
  std::uint64_t layoutCount() const { return layouts_; }

 protected:
  bool ContentChanged(const Rect& rect) override;
  void FillMesh(UIMesh& mesh, const UIMeshContext& context) override;

 private:
  float WrapWidth(float rectWidth) const { return horizontalOverflow == HorizontalWrapMode::Wrap ? rectWidth : 0.0f; }
  // Lays the glyphs out again when what they depend on changed; true when it did.
  bool Refresh(float wrapWidth);
  // The extent of the text laid out at a wrapping width, remembered for the last width asked.
  Vector2 Measure(float wrapWidth, int slot) const;

  TextRun run_;
  std::string runText_;
  int runSize_ = -1;
  float runWrap_ = -1;
  std::uint64_t runAtlas_ = 0;
  std::uint64_t layouts_ = 0;
  struct Measured {
    std::string text;
    int size = -1;
    float wrap = -1;
    std::uint64_t atlas = 0;
    Vector2 extent;
  };
  mutable Measured measured_[2];  // unwrapped, wrapped
  float passWidth_ = -1;           // the rectangle's width in the last layout pass
};

}  // namespace eng
