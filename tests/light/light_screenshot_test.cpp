// The light as the player sees it: the fan's group drawn additively over a dark level, headless, as PNG.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/render/material.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_test_scene.h"
#include "light/light_scene.h"
#include "light/player_light_blocker.h"
#include "light/polygon_group_view.h"

namespace {

class LightScreenshot : public lighttest::LightSceneTest {
 protected:
  // Brightness (r + g + b) of the pixel where a world point lands.
  static int BrightnessAt(SDL_Surface* image, eng::Vector2 world) {
    const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(world);
    const int x = static_cast<int>(screen.x);
    const int row = image->h - 1 - static_cast<int>(screen.y);
    const auto* p = static_cast<const Uint8*>(image->pixels) + row * image->pitch + x * 4;
    return p[0] + p[1] + p[2];
  }
};

TEST_F(LightScreenshot, TheFanIsLitInFrontOfABlockerAndDarkBehindIt) {
  eng::OffscreenDisplay display(320, 180);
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

  RunFrames(2);
  const auto file = dataFolder() / "light.png";
  ASSERT_TRUE(eng::RenderSystem::Current().SaveScreenshot(file)) << testing::PrintToString(Errors());
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.string().c_str()), &SDL_FreeSurface);
  ASSERT_NE(loaded, nullptr);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);

  const int lit = BrightnessAt(image.get(), {2.5f, 0.0f});
  const int shadow = BrightnessAt(image.get(), {6.0f, 0.0f});
  const int outside = BrightnessAt(image.get(), {2.5f, 3.5f});
  EXPECT_GT(lit, shadow + 200) << "lit " << lit << ", shadow behind the blocker " << shadow;
  EXPECT_GT(lit, outside + 200) << "outside the fan " << outside;
}

}  // namespace
