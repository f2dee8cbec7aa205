#pragma once
// The lit world scene of the headless screenshots: a light's fan drawn additively over a dark background, with a
// blocker in it, and the brightness of its world points in a screenshot.
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/render_test_scene.h"
#include "light/light_scene.h"
#include "light/player_light_blocker.h"
#include "light/polygon_group_view.h"
#include "support/screenshot_pixels.h"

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

// Brightness (r + g + b) of the pixel where a world point lands.
inline int BrightnessAt(const testsupport::ScreenshotPixels& picture, eng::Vector2 world) {
  return picture.At(eng::Camera::main()->WorldToScreenPoint(world)).brightness();
}

}  // namespace lighttest
