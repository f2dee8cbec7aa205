// A fade half way, headless, as PNG: the black overlay at about half alpha over a lit world scene.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/offscreen_display.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "light/lit_fan_scene.h"
#include "ui/fade/fade_effect_ui.h"
#include "ui/fade/fade_manager.h"
#include "ui/manager/ui_manager.h"
#include "ui/manager/ui_module_starter.h"

namespace {

using lighttest::BrightnessAt;

class FadeScreenshot : public lighttest::LightSceneTest {
 protected:
  // Saves the current picture and reads it back from the file. A failed save is reported with the
  // logged errors but does not stop the test here.
  testsupport::ScreenshotPixels Shoot(const std::filesystem::path& file) {
    EXPECT_TRUE(eng::RenderSystem::Current().SaveScreenshot(file)) << testing::PrintToString(Errors());
    return testsupport::ScreenshotPixels(file);
  }
};

TEST_F(FadeScreenshot, HalfWayTheOverlayHalvesTheLitScene) {
  eng::OffscreenDisplay display(640, 360);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  const lighttest::LitFan scene;
  // The shipped root UI and fade overlay.
  eng::GameObject::Create("starter")->AddComponent<GameLib::UI::UIModuleStarter>();
  // The root UI has to be up before the first picture, so that the overlay is what differs between
  // the two.
  ASSERT_TRUE(RunUntil([] { return GameLib::UIManager::Instance()->IsReady(); }, 10));
  const testsupport::ScreenshotPixels before = Shoot(dataFolder() / "before.png");

  UI::FadeManager::Instance()->FadeIn(UI::FadeType::Normal);
  const auto alpha = [] {
    // Null until the overlay has loaded; alpha then counts as 0 and the wait below goes on.
    auto* overlay = GameLib::UIManager::Instance()->GetUI<UI::FadeEffectUI>(GameLib::UIType::FadeUI);
    return overlay ? overlay->GetComponent<eng::Image>()->color.a : 0.0f;
  };
  ASSERT_TRUE(RunUntil([&] { return alpha() >= 0.5f; }, 100));
  // The wait ends on the first frame at or above 0.5, so this bound catches an alpha that jumps
  // instead of rising in small steps.
  EXPECT_LT(alpha(), 0.53f);
  const testsupport::ScreenshotPixels halfWay = Shoot(dataFolder() / "fade_half_way.png");

  const int lit = BrightnessAt(before, {2.5f, 0.0f});
  const int dimmed = BrightnessAt(halfWay, {2.5f, 0.0f});
  // Fatal, because the ratio below means nothing if the sampled point is dark.
  ASSERT_GT(lit, 300) << "the fan is lit before the fade";
  // Black at alpha a lets 1 - a of the light through: at alpha 0.51, a brightness of 400 should
  // drop to about 196.
  EXPECT_NEAR(static_cast<float>(dimmed) / static_cast<float>(lit), 1.0f - alpha(), 0.06f)
      << "lit " << lit << ", half way " << dimmed;
  // Equality is allowed, since a pixel that is already black cannot get darker.
  EXPECT_LE(BrightnessAt(halfWay, {6.0f, 3.5f}), BrightnessAt(before, {6.0f, 3.5f}))
      << "the dark background only gets darker";
  // The state stays Prepare while the overlay darkens.
  EXPECT_EQ(UI::FadeManager::Instance()->FadeState(), UI::FadeState::Prepare);
}

}  // namespace
