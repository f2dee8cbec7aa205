// The light as the player sees it: the fan's group drawn additively over a dark level, headless, as PNG.
#include <gtest/gtest.h>

#include "engine/render/offscreen_display.h"
#include "engine/render/render_system.h"
#include "light/lit_fan_scene.h"

namespace {

// Renders the lit fan scene into a 320 by 180 offscreen picture, saves it as a PNG and compares
// the brightness of three world points read back from it.
class LightScreenshot : public lighttest::LightSceneTest {};

TEST_F(LightScreenshot, TheFanIsLitInFrontOfABlockerAndDarkBehindIt) {
  eng::OffscreenDisplay display(320, 180);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  const lighttest::LitFan scene;

  RunFrames(2);
  const auto file = dataFolder() / "light.png";
  ASSERT_TRUE(eng::RenderSystem::Current().SaveScreenshot(file)) << testing::PrintToString(Errors());
  const testsupport::ScreenshotPixels picture(file);

  // The blocker's near face is at x = 3.75, so (2.5, 0) lies before it and (6, 0) in its shadow;
  // (2.5, 3.5) is about 54 degrees off the aim.
  const int lit = lighttest::BrightnessAt(picture, {2.5f, 0.0f});
  const int shadow = lighttest::BrightnessAt(picture, {6.0f, 0.0f});
  const int outside = lighttest::BrightnessAt(picture, {2.5f, 3.5f});
  EXPECT_GT(lit, shadow + 200) << "lit " << lit << ", shadow behind the blocker " << shadow;
  EXPECT_GT(lit, outside + 200) << "outside the fan " << outside;
}

}  // namespace
