// A simple screen drawn headless through SDL's offscreen driver: a panel, a coloured image and a label over a
// world sprite, read back from the PNG pixel by pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/offscreen_display.h"
#include "engine/render/render_system.h"
#include "engine/render/render_test_scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "support/headless_fixture.h"
#include "support/screenshot_pixels.h"
#include "ui_test_scene.h"

namespace {

using testsupport::Rgb;

// Pixels in the box whose every channel is at least `level`.
int BrightIn(const testsupport::ScreenshotPixels& picture, int x0, int y0, int x1, int y1, int level) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Rgb c = picture.At(x, y);
      count += c.r >= level && c.g >= level && c.b >= level;
    }
  }
  return count;
}

class UIScreenshot : public testsupport::HeadlessTest {};

TEST_F(UIScreenshot, PanelImageAndLabelDrawOverTheWorld) {
  eng::OffscreenDisplay display(320, 180);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  render_test::MakeCamera({0, 0}, 5)->backgroundColor = eng::Color(0.05f, 0.05f, 0.08f, 1.0f);
  // A world sprite right where the UI's image goes: the UI covers it.
  eng::Sprite crate("crate", {4, 4}, eng::Color(0.2f, 0.9f, 0.2f, 1.0f));
  render_test::MakeSpriteObject("box", crate, {-3.5f, 0});

  eng::Canvas* canvas = ui_test::MakeCanvas(320, 180);
  eng::Image* panel = ui_test::MakeImage("panel", canvas->rectTransform(), {10, 10}, {300, 160},
                                         eng::Color(0.15f, 0.2f, 0.35f, 1.0f));
  ui_test::MakeImage("swatch", panel->rectTransform(), {20, 50}, {60, 60}, eng::Color(0.9f, 0.4f, 0.1f, 1.0f));
  eng::RectTransform* title = ui_test::Place(eng::CreateUIObject("title", panel->rectTransform()), {100, 50}, {190, 60});
  auto* label = title->gameObject()->AddComponent<eng::Text>();
  label->text = "Lumenfold";
  label->fontSize = 32;
  label->alignment = eng::TextAnchor::MiddleLeft;
  // Half-faded by a group: the colour lands half way to the panel's.
  eng::RectTransform* faded = ui_test::Place(eng::CreateUIObject("faded", panel->rectTransform()), {20, 10}, {260, 30});
  faded->gameObject()->AddComponent<eng::CanvasGroup>()->alpha = 0.5f;
  ui_test::MakeImage("bar", faded, {0, 0}, {260, 30}, eng::Color::white());

  RunFrames(1);
  const std::filesystem::path file = dataFolder() / "screen.png";
  ASSERT_TRUE(eng::RenderSystem::Current().SaveScreenshot(file)) << testing::PrintToString(Errors());
  const testsupport::ScreenshotPixels picture(file);

  EXPECT_EQ(picture.At(2, 2), (Rgb{13, 13, 20})) << "background outside the panel";
  EXPECT_EQ(picture.At(60, 150), (Rgb{38, 51, 89})) << "panel";
  EXPECT_EQ(picture.At(60, 90), (Rgb{230, 102, 26})) << "swatch over the world's green box";
  EXPECT_EQ(picture.At(150, 35), (Rgb{146, 153, 172})) << "white at half alpha over the panel";
  const int ink = BrightIn(picture, 110, 60, 300, 120, 200);
  EXPECT_GT(ink, 300) << "the label's letters";
  EXPECT_LT(ink, 190 * 60 / 2) << "letters, not a filled box";
}

}  // namespace
