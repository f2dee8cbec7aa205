#pragma once
// The lit world scene of the headless screenshots: a light's fan drawn additively over a dark background, with a
// blocker in it, and what the screenshots read back.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/render_test_scene.h"
#include "light/light_scene.h"
#include "light/player_light_blocker.h"
#include "light/polygon_group_view.h"

namespace lighttest {

// Seen by the main camera at (3, 0), orthographic size 5: the fan opens from the origin toward +x, lit in front of
// the blocker at (4, 0) and dark behind it. Keep it alive while the scene draws (it holds the fan's material).
class LitFan {
 public:
  LitFan() {
    render_test::MakeCamera({3, 0}, 5)->backgroundColor = eng::Color(0.05f, 0.05f, 0.08f, 1.0f);
    PlayerLight* light = MakeLight({0, 0}, {1, 0}, "light");
    light->angleRange = 40;
    Box<PlayerLightBlocker>("blocker", {4, 0}, {0.5f, 1.0f});
    light->Enable();
    additive_.blendMode = eng::BlendMode::Additive;
    eng::GameObject* view = eng::GameObject::Create("light view");
    auto* renderer = view->AddComponent<eng::PolygonRenderer>();
    renderer->color = eng::Color(1.0f, 0.9f, 0.6f, 1.0f);
    renderer->sharedMaterial = &additive_;
    view->AddComponent<PolygonNs::PolygonGroupView>()->key = "light";
  }

 private:
  eng::Material additive_{"light"};
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A PNG as 8-bit RGBA; null when it cannot be read.
inline Surface ReadRgba(const std::filesystem::path& file) {
  const Surface loaded(IMG_Load(file.string().c_str()), &SDL_FreeSurface);
  if (!loaded) return Surface(nullptr, &SDL_FreeSurface);
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
}

// Brightness (r + g + b) of the pixel where a world point lands.
inline int BrightnessAt(SDL_Surface* image, eng::Vector2 world) {
  const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(world);
  const int row = image->h - 1 - static_cast<int>(screen.y);
  const auto* p = static_cast<const Uint8*>(image->pixels) + row * image->pitch + static_cast<int>(screen.x) * 4;
  return p[0] + p[1] + p[2];
}

}  // namespace lighttest
