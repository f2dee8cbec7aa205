// A fade half way, headless, as PNG: the black overlay at about half alpha over a lit world scene.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_test_scene.h"
#include "engine/ui/image.h"
#include "light/light_scene.h"
#include "light/player_light_blocker.h"
#include "light/polygon_group_view.h"
#include "ui/fade/fade_effect_ui.h"
#include "ui/fade/fade_manager.h"
#include "ui/manager/ui_manager.h"
#include "ui/manager/ui_module_starter.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class FadeScreenshot : public lighttest::LightSceneTest {
 protected:
  Surface Shoot(const std::filesystem::path& file) {
    EXPECT_TRUE(eng::RenderSystem::Current().SaveScreenshot(file)) << testing::PrintToString(Errors());
    Surface loaded(IMG_Load(file.string().c_str()), &SDL_FreeSurface);
    if (!loaded) return Surface(nullptr, &SDL_FreeSurface);
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
  }
  // Brightness (r + g + b) of the pixel where a world point lands.
  static int BrightnessAt(SDL_Surface* image, eng::Vector2 world) {
    const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(world);
    const int row = image->h - 1 - static_cast<int>(screen.y);
    const auto* p = static_cast<const Uint8*>(image->pixels) + row * image->pitch + static_cast<int>(screen.x) * 4;
    return p[0] + p[1] + p[2];
  }
};

TEST_F(FadeScreenshot, HalfWayTheOverlayHalvesTheLitScene) {
  eng::OffscreenDisplay display(640, 360);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  render_test::MakeCamera({3, 0}, 5)->backgroundColor = eng::Color(0.05f, 0.05f, 0.08f, 1.0f);
  PlayerLight* light = lighttest::MakeLight({0, 0}, {1, 0}, "light");
  light->angleRange = 40;
  lighttest::Box<PlayerLightBlocker>("blocker", {4, 0}, {0.5f, 1.0f});
  light->Enable();
  eng::Material additive("light");
  additive.blendMode = eng::BlendMode::Additive;
  eng::GameObject* view = eng::GameObject::Create("light view");
  auto* renderer = view->AddComponent<eng::PolygonRenderer>();
  renderer->color = eng::Color(1.0f, 0.9f, 0.6f, 1.0f);
  renderer->sharedMaterial = &additive;
  view->AddComponent<PolygonNs::PolygonGroupView>()->key = "light";

  // The shipped root UI and fade overlay.
  eng::GameObject::Create("starter")->AddComponent<GameLib::UI::UIModuleStarter>();
  ASSERT_TRUE(RunUntil([] { return GameLib::UIManager::Instance()->IsReady(); }, 10));
  const Surface before = Shoot(dataFolder() / "before.png");
  ASSERT_NE(before, nullptr);

  UI::FadeManager::Instance()->FadeIn(UI::FadeType::Normal);
  const auto alpha = [] {
    auto* overlay = GameLib::UIManager::Instance()->GetUI<UI::FadeEffectUI>(GameLib::UIType::FadeUI);
    return overlay ? overlay->GetComponent<eng::Image>()->color.a : 0.0f;
  };
  ASSERT_TRUE(RunUntil([&] { return alpha() >= 0.5f; }, 100));
  EXPECT_LT(alpha(), 0.53f);
  const Surface halfWay = Shoot(dataFolder() / "fade_half_way.png");
  ASSERT_NE(halfWay, nullptr);

  const int lit = BrightnessAt(before.get(), {2.5f, 0.0f});
  const int dimmed = BrightnessAt(halfWay.get(), {2.5f, 0.0f});
  ASSERT_GT(lit, 300) << "the fan is lit before the fade";
  EXPECT_NEAR(static_cast<float>(dimmed) / static_cast<float>(lit), 1.0f - alpha(), 0.06f)
      << "lit " << lit << ", half way " << dimmed;
  EXPECT_LT(BrightnessAt(halfWay.get(), {6.0f, 3.5f}), BrightnessAt(before.get(), {6.0f, 3.5f}) + 1)
      << "the dark background only gets darker";
  EXPECT_EQ(UI::FadeManager::Instance()->FadeState(), UI::FadeState::Prepare);
}

}  // namespace
