// Labels rasterise each glyph once into the atlas and lay their glyphs out again only when their text or size
// changes; a missing font is an error logged once, not a crash.
#include <gtest/gtest.h>

#include "engine/scene/asset_paths.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/headless_fixture.h"
#include "ui_test_scene.h"

namespace {

class TextLabels : public testsupport::HeadlessTest {
 protected:
  // Makes its own canvas and sets the text before the first frame, so a test's first RunFrames
  // does the label's first layout.
  eng::Text* MakeLabel(const std::string& text, int size) {
    eng::Canvas* canvas = ui_test::MakeCanvas(800, 600);
    eng::RectTransform* rect = ui_test::Place(eng::CreateUIObject("label", canvas->rectTransform()), {10, 10}, {300, 60});
    auto* label = rect->gameObject()->AddComponent<eng::Text>();
    label->text = text;
    label->fontSize = size;
    return label;
  }
  static std::uint64_t Rasterised() { return eng::UISystem::Current().glyphs().rasterisedCount(); }
  // Two triangles make one glyph quad. The count covers the whole UI draw list, so it equals the
  // label's glyphs because the scene draws nothing else.
  static std::size_t Quads() { return eng::UISystem::Current().drawList().triangleCount() / 2; }
};

TEST_F(TextLabels, GlyphsAreRasterisedOnceAndAgainOnlyWhenTextOrSizeChanges) {
  eng::Text* label = MakeLabel("Hello", 24);
  RunFrames(1);
  // Five letters give five quads but four glyphs, since both l's share one atlas entry.
  EXPECT_EQ(Rasterised(), 4u) << "H, e, l, o";
  EXPECT_EQ(label->layoutCount(), 1u);
  EXPECT_EQ(Quads(), 5u);

  RunFrames(10);
  EXPECT_EQ(Rasterised(), 4u);
  EXPECT_EQ(label->layoutCount(), 1u);
  EXPECT_EQ(label->meshBuilds(), 1u) << "an unchanged label is copied, not rebuilt";

  label->text = "Help";
  RunFrames(3);
  EXPECT_EQ(Rasterised(), 5u) << "only the new p";
  EXPECT_EQ(label->layoutCount(), 2u);
  EXPECT_EQ(Quads(), 4u);

  label->fontSize = 30;
  RunFrames(3);
  // Glyphs are kept per size, so the four letters of "Help" are rasterised afresh: 5 + 4 = 9.
  EXPECT_EQ(Rasterised(), 9u) << "H, e, l, p at the new size";
  EXPECT_EQ(label->layoutCount(), 3u);

  label->color = eng::Color::red();
  label->rectTransform()->SetAnchoredPosition({40, 40});
  RunFrames(1);
  EXPECT_EQ(Rasterised(), 9u);
  EXPECT_EQ(label->layoutCount(), 3u) << "colour and placement only rebuild the mesh";
  // One build each for the first text, the new text and the new size, and one for the colour and
  // position together, as both changed before the same frame.
  EXPECT_EQ(label->meshBuilds(), 4u);
}

TEST_F(TextLabels, WrapsAtTheWidthAndReportsItsExtent) {
  eng::Text* label = MakeLabel("one two three four five six", 20);
  // Measured on a single line first, to get the full width and the height of one line to compare
  // the wrapped label against.
  label->horizontalOverflow = eng::HorizontalWrapMode::Overflow;
  RunFrames(1);
  const float lineHeight = eng::UISystem::Current().glyphs().Metrics(20)->lineHeight;
  const float unwrapped = label->preferredWidth();
  EXPECT_GT(unwrapped, 200.0f);
  EXPECT_EQ(label->preferredHeight(), lineHeight);

  label->horizontalOverflow = eng::HorizontalWrapMode::Wrap;
  label->rectTransform()->SetSizeDelta({120, 200});
  RunFrames(1);
  // The preferred width ignores wrapping: it stays that of the unbroken line, while the preferred
  // height grows with the lines.
  EXPECT_EQ(label->preferredWidth(), unwrapped);
  EXPECT_GE(label->preferredHeight(), 3 * lineHeight);
  const auto& vertices = eng::UISystem::Current().drawList().vertices();
  // The label's left edge is at 10 and it is 120 wide; one more pixel is allowed for glyph edges.
  for (const eng::DrawVertex& v : vertices) EXPECT_LE(v.position.x, 10.0f + 120.0f + 1.0f) << "inside the width";
}

// A label whose first layout fills the atlas: the atlas doubles its height part-way, which moves the glyphs
// placed before that; every quad must still sample its glyph where the atlas now holds it.
TEST_F(TextLabels, AFirstLayoutThatGrowsTheAtlasDrawsEveryGlyphFromWhereItNowLies) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const int size = 72;
  eng::GlyphAtlas& atlas = eng::UISystem::Current().glyphs();
  // Taken before the label exists, so that the later comparison proves the atlas changed during
  // this layout; without that the test would pass without exercising the move.
  const std::uint64_t version = atlas.version();
  MakeLabel(letters, size)->horizontalOverflow = eng::HorizontalWrapMode::Overflow;
  RunFrames(1);
  ASSERT_GT(atlas.version(), version) << "the label should have grown the atlas";
  const auto& vertices = eng::UISystem::Current().drawList().vertices();
  ASSERT_EQ(vertices.size(), 4 * letters.size());
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // Looked up after the frame, so this is the glyph's final place. Quads follow the order of the
    // letters with four vertices each: vertex 4 * i holds the minimum uv corner and 4 * i + 2 the
    // opposite one.
    const eng::Rect& uv = atlas.Find(size, static_cast<char32_t>(letters[i]))->uv;
    EXPECT_EQ(vertices[4 * i].uv.x, uv.xMin()) << letters[i];
    EXPECT_EQ(vertices[4 * i].uv.y, uv.yMin()) << letters[i];
    EXPECT_EQ(vertices[4 * i + 2].uv.x, uv.xMax()) << letters[i];
    EXPECT_EQ(vertices[4 * i + 2].uv.y, uv.yMax()) << letters[i];
  }
}

TEST_F(TextLabels, AMissingFontIsReportedOnceAndDrawsNothing) {
  // The root has to change before the label's first frame, when the font is wanted.
  eng::AssetPaths::SetRoot(dataFolder() / "nowhere");
  MakeLabel("Hello", 24);
  // Several frames, so that an error repeated on each frame would show up in the count.
  RunFrames(3);
  EXPECT_EQ(Errors().size(), 1u) << testing::PrintToString(Errors());
  EXPECT_TRUE(Logged("fonts/DejaVuSans.ttf"));
  EXPECT_EQ(Quads(), 0u);
}

TEST(Utf8, MalformedBytesReadAsReplacementCharacters) {
  EXPECT_EQ(eng::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::vector<char32_t>{U'a', U'\u00E9', U'\u20AC'}));
  // A two-byte lead with nothing after it gives one replacement character.
  EXPECT_EQ(eng::DecodeUtf8("\xC3"), (std::vector<char32_t>{0xFFFD}));
  // 0xE2 needs a continuation byte and 0x28 is not one, so the lead alone is replaced and the
  // parenthesis survives; 0xA1 is then a continuation byte with no lead and is replaced too.
  EXPECT_EQ(eng::DecodeUtf8("\xE2\x28\xA1"), (std::vector<char32_t>{0xFFFD, U'(', 0xFFFD}));
}

}  // namespace
