// The game window on SDL's offscreen driver: it draws with the software renderer through the unchanged-frame gate,
// and what a skipped frame leaves on screen is still the frame drawn last.
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/render/render_test_scene.h"
#include "support/headless_fixture.h"
#include "support/screenshot_pixels.h"

namespace {

class WindowTest : public testsupport::HeadlessTest {
 protected:
  void TearDown() override {
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    HeadlessTest::TearDown();
  }

  testsupport::Rgb Shoot(const char* name) {
    EXPECT_TRUE(eng::RenderSystem::Current().SaveScreenshot(dataFolder() / name)) << testing::PrintToString(Errors());
    return testsupport::ScreenshotPixels(dataFolder() / name).At(32, 18);
  }
};

TEST_F(WindowTest, OffscreenWindowShowsTheLastDrawnFrameThroughSkippedRepeats) {
  // Only the choice made when video starts counts.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  eng::Window window("window test", 64, 36);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  ASSERT_NE(dynamic_cast<eng::RedrawOnChangeBackend*>(&window.renderBackend()), nullptr);
  eng::RenderSystem::Current().SetBackend(&window.renderBackend());
  eng::Camera* camera = render_test::MakeCamera({0, 0}, 5);
  const auto frame = [&] {
    eng::RenderSystem::Current().Render();
    window.Present();
  };

  camera->backgroundColor = eng::Color(1, 0, 0, 1);
  frame();
  frame();
  EXPECT_EQ(Shoot("repeat.png"), (testsupport::Rgb{255, 0, 0}));

  camera->backgroundColor = eng::Color(0, 1, 0, 1);
  frame();
  EXPECT_EQ(Shoot("changed.png"), (testsupport::Rgb{0, 255, 0}));
  eng::RenderSystem::Current().SetBackend(nullptr);
}

}  // namespace
