// Each camera cut of each shipped level drawn headless as the cut's camera shows it, the player standing at the
// cut's first checkpoint with the light on: the player stands out from the background and the ground. Set
// LUMENFOLD_SCREENSHOT_DIR to keep the pictures ("level<i>-cut<k>.png") for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/render_system.h"
#include "levels/shipped_level.h"
#include "support/screenshot_pixels.h"

namespace leveltest {
namespace {

// (level, cut)
class ShippedLevelScreenshot : public ShippedLevelTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  static int level() { return std::get<0>(GetParam()); }
  static int cut() { return std::get<1>(GetParam()); }
};

TEST_P(ShippedLevelScreenshot, TheCutShowsThePlayerOnTheGround) {
  eng::OffscreenDisplay display(640, 360);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  eng::Camera::main()->backgroundColor = eng::Color(0.06f, 0.06f, 0.1f, 1.0f);
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(level()));
  ASSERT_TRUE(StandInCut(cut()));
  // The light on, aimed ahead, as the player would hold it.
  ASSERT_TRUE(Play({{"J"}, 1}));
  ASSERT_TRUE(Play({{}, 5}));

  const std::filesystem::path file = Shoot("level" + std::to_string(level()) + "-cut" + std::to_string(cut()) + ".png");
  ASSERT_FALSE(file.empty()) << testing::PrintToString(Errors());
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

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelScreenshot,
                         ::testing::Combine(::testing::Range(0, kShippedLevelCount), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                           return "Level" + std::to_string(std::get<0>(info.param)) + "Cut" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace leveltest
