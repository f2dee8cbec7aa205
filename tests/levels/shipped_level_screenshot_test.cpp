// Each shipped level's first cut drawn headless as the cut's camera shows it: the player stands out from the
// background and the ground. Set LUMENFOLD_SCREENSHOT_DIR to keep the pictures ("level<i>.png") for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/render_system.h"
#include "levels/shipped_level.h"
#include "support/screenshot_pixels.h"

namespace leveltest {
namespace {

class ShippedLevelScreenshot : public ShippedLevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelScreenshot, TheFirstCutShowsThePlayerOnTheGround) {
  eng::OffscreenDisplay display(640, 360);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  eng::Camera::main()->backgroundColor = eng::Color(0.06f, 0.06f, 0.1f, 1.0f);
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(GetParam()));
  // The light on, aimed ahead, as the player would hold it.
  ASSERT_TRUE(Play({{"J"}, 1}));
  ASSERT_TRUE(Play({{}, 5}));

  const std::filesystem::path file = dataFolder() / ("level" + std::to_string(GetParam()) + ".png");
  ASSERT_TRUE(eng::RenderSystem::Current().SaveScreenshot(file)) << testing::PrintToString(Errors());
  if (const char* keep = std::getenv("LUMENFOLD_SCREENSHOT_DIR")) {
    std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  const testsupport::ScreenshotPixels picture(file);
  const eng::Camera& camera = *eng::Camera::main();
  const eng::Vector3 at = player()->transform()->position();
  const testsupport::Rgb playerPixel = picture.At(camera.WorldToScreenPoint(at));
  const testsupport::Rgb groundPixel = picture.At(camera.WorldToScreenPoint(at + eng::Vector3(0, -2, 0)));
  const testsupport::Rgb skyPixel = picture.At(camera.WorldToScreenPoint(at + eng::Vector3(-2, 5, 0)));
  EXPECT_GT(playerPixel.b, 200) << playerPixel;
  EXPECT_GT(playerPixel.brightness(), groundPixel.brightness() + 150) << playerPixel << " on " << groundPixel;
  EXPECT_GT(groundPixel.brightness(), skyPixel.brightness() + 100) << groundPixel << " under " << skyPixel;
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelScreenshot, ::testing::Range(0, kShippedLevelCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace leveltest
