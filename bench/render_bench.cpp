// Cost of one frame's drawing: building the draw list of a level-sized scene (about 300 sprites and tiles plus a few
// filled polygons, the light's fan among them) and drawing it, with the null backend and with SDL's software
// renderer on an offscreen display of 1280 x 720.
// Run: bench_render_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "bench_shapes.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/tilemap.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap_renderer.h"

namespace {

eng::PathsD LightFan() { return {benchshapes::LightFan()}; }

// A square block with a square hole, as level geometry cut by the light.
eng::PathsD Frame(double x, double y) {
  return {{{x - 2, y - 2}, {x + 2, y - 2}, {x + 2, y + 2}, {x - 2, y + 2}},
          {{x - 1, y - 1}, {x - 1, y + 1}, {x + 1, y + 1}, {x + 1, y - 1}}};
}

class LevelScene {
 public:
  LevelScene() {
    eng::GameObject* cameraObject = eng::GameObject::Create("camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<eng::Camera>()->orthographicSize = 10;

    // 100 ground tiles in one tile map.
    eng::GameObject* ground = eng::GameObject::Create("ground");
    ground->transform()->SetPosition({-25, -10, 0});
    auto* tiles = ground->AddComponent<eng::Tilemap>();
    for (int x = 0; x < 50; ++x) {
      tiles->SetTile({x, 0}, true);
      tiles->SetTile({x, 1}, true);
    }
    ground->AddComponent<eng::TilemapRenderer>()->color = eng::Color(0.3f, 0.3f, 0.35f, 1);

    // 200 sprites: boxes, discs and turned boxes, some textured.
    texture_ = std::make_unique<eng::Texture2D>(32, 32);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(-17, 17), y(-8, 9), turn(0, 360);
    for (int i = 0; i < 3; ++i) sprites_.push_back(std::make_unique<eng::Sprite>("art", eng::Vector2(0.8f, 0.8f)));
    sprites_[1]->shape = eng::SpriteShape::Ellipse;
    sprites_[2]->texture = texture_.get();
    for (int i = 0; i < 200; ++i) {
      eng::GameObject* go = eng::GameObject::Create("sprite");
      go->transform()->SetPosition({x(random), y(random), 0});
      if (i % 4 == 3) go->transform()->SetEulerAngles({0, 0, turn(random)});
      auto* renderer = go->AddComponent<eng::SpriteRenderer>();
      renderer->sprite = sprites_[static_cast<std::size_t>(i % 3)].get();
      renderer->sortingOrder = i % 5;
    }

    // The light's fan (additive) and three level blocks with holes.
    light_.color = eng::Color(1.0f, 0.9f, 0.6f, 0.5f);
    light_.blendMode = eng::BlendMode::Additive;
    auto* fan = eng::GameObject::Create("light")->AddComponent<eng::PolygonRenderer>();
    fan->sharedMaterial = &light_;
    fan->sortingOrder = 10;
    fan->SetPaths(LightFan());
    for (int i = 0; i < 3; ++i) {
      eng::GameObject::Create("block")->AddComponent<eng::PolygonRenderer>()->SetPaths(Frame(-10.0 + 10.0 * i, 4.0));
    }
  }

 private:
  eng::Material light_;
  std::unique_ptr<eng::Texture2D> texture_;
  std::vector<std::unique_ptr<eng::Sprite>> sprites_;
};

void ReportList(benchmark::State& state) {
  const eng::DrawList& list = eng::RenderSystem::Current().lastDrawList();
  state.counters["commands"] = static_cast<double>(list.commands().size());
  state.counters["triangles"] = static_cast<double>(list.triangleCount());
}

void BM_Frame_NullBackend(benchmark::State& state) {
  eng::Engine engine;
  LevelScene scene;
  eng::RenderSystem& render = eng::RenderSystem::Current();
  for (auto _ : state) {
    render.Render();
    benchmark::DoNotOptimize(render.lastDrawList().vertices().data());
  }
  ReportList(state);
}
BENCHMARK(BM_Frame_NullBackend)->Unit(benchmark::kMicrosecond);

void BM_Frame_SoftwareSdl(benchmark::State& state) {
  eng::Engine engine;
  eng::OffscreenDisplay display(1280, 720);
  eng::RenderSystem& render = eng::RenderSystem::Current();
  render.SetBackend(&display.backend());
  LevelScene scene;
  for (auto _ : state) {
    render.Render();
    // SDL queues the geometry; the frame is only rasterised once the queue is flushed.
    SDL_RenderFlush(display.renderer());
  }
  ReportList(state);
}
BENCHMARK(BM_Frame_SoftwareSdl)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
