#pragma once
// Scene building shared by the rendering tests: a camera, sprites, the frame's draw list and the screen-space box
// of a command.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace render_test {

inline eng::Camera* MakeCamera(eng::Vector2 position, float orthographicSize, const std::string& name = "camera") {
  eng::GameObject* go = eng::GameObject::Create(name);
  go->transform()->SetPosition(eng::Vector3(position, -10.0f));
  auto* camera = go->AddComponent<eng::Camera>();
  camera->orthographicSize = orthographicSize;
  return camera;
}

inline eng::SpriteRenderer* MakeSpriteObject(const std::string& name, eng::Sprite& sprite, eng::Vector2 position) {
  eng::GameObject* go = eng::GameObject::Create(name);
  go->transform()->SetPosition(position);
  auto* renderer = go->AddComponent<eng::SpriteRenderer>();
  renderer->sprite = &sprite;
  return renderer;
}

// The frame's draw list as the main camera shows it in `viewport`.
inline eng::DrawList BuildFrame(eng::PixelSize viewport = {100, 100}) {
  eng::DrawList list;
  eng::RenderSystem::Current().BuildDrawList(list, viewport);
  return list;
}

struct ScreenBox {
  float minX = std::numeric_limits<float>::max();
  float minY = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  float maxY = std::numeric_limits<float>::lowest();
};

// The box around the vertices that the command's triangles use.
inline ScreenBox BoxOf(const eng::DrawList& list, const eng::DrawCommand& command) {
  ScreenBox box;
  for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
    const eng::Vector2 p = list.vertices()[list.indices()[i]].position;
    box.minX = std::min(box.minX, p.x);
    box.minY = std::min(box.minY, p.y);
    box.maxX = std::max(box.maxX, p.x);
    box.maxY = std::max(box.maxY, p.y);
  }
  return box;
}

}  // namespace render_test
