// Cost of one frame's drawing: building the draw list and drawing it, with the null backend and with SDL's
// software renderer on an offscreen display of 1280 x 720.
//
// BM_Frame_*: a level-sized scene (about 300 sprites and tiles plus a few filled polygons, the light's fan among
// them), drawn as it stands.
// BM_LightScene_*: the light benchmark scene (light_scene.h) given something to draw: its boxes and triggers as
// filled sprites; the "base" group (ledges and ground as the light left them), the converters' "glow" group and the
// light's own "base_changer" group (additive) through polygon group views; a main camera that follows the light.
// Each iteration steps the engine one frame with the light moved on, over one pass of the light along the level
// (kLeg frames), and times only the drawing that follows (manual time). triangulations: share of frames in which
// the "base" view had to triangulate its paths anew; triangulate_us: the part of the drawing time spent bringing
// the group views' triangles up to date, which is what drawing them starts with (since 2027-01-04 that no longer
// includes putting all of a view's triangles into one list: drawing reads them piece by piece).
// commands and triangles: the draw list of the last frame (since 2027-01-04 only what the main camera may see: the
// cells of the "base" group and the sprites wholly outside its view are left out of the list).
// BM_LightScene_WholeFrame: the same scene, each iteration the whole frame as a game runs it with the null backend:
// the engine's frame (input, physics step, updates with the light's cast and the polygon pass, camera, UI) and the
// drawing (building the draw list). Per-frame medians: whole_us; engine_us, the engine's step alone (the frame
// without the drawing); physics_us, its physics steps; draw_us; whole_over_step = whole_us / engine_us;
// p99_over_median = the whole frame's 99th percentile / its median.
//
// Run: bench_render_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true (the BM_LightScene_*
// cases step the engine outside the timing too: about 40 s a repetition).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "bench_shapes.h"
#include "frame_times.h"
#include "light_scene.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/tilemap.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap_renderer.h"
#include "light/polygon_group_view.h"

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

// ---------------------------------------------------------------- the light benchmark scene

using Clock = std::chrono::steady_clock;

// Rocks, reflecters and blockers told apart by colour, with the triggers translucent over them.
eng::Color BoxColor(const eng::BoxCollider2D& box) {
  if (box.isTrigger()) return {0.3f, 0.5f, 0.9f, 0.35f};
  const std::string& name = box.gameObject()->name();
  if (name == "mirror") return {0.8f, 0.85f, 0.9f, 1};
  if (name == "wall") return {0.15f, 0.15f, 0.18f, 1};
  return {0.45f, 0.42f, 0.4f, 1};
}

// The light benchmark scene with something to draw, its light on, and a main camera over the light.
class LitScene {
 public:
  LitScene() : level_(true, lightscene::Aim::Across) {
    level_.light().Enable();
    for (eng::BoxCollider2D* box : level_.boxes()) {
      eng::GameObject* object = box->gameObject();
      auto* renderer = object->AddComponent<eng::SpriteRenderer>();
      renderer->sprite = sprites_.emplace_back(std::make_unique<eng::Sprite>(object->name(), box->size())).get();
      renderer->color = BoxColor(*box);
      renderer->sortingOrder = box->isTrigger() ? 2 : 1;
    }
    base_ = GroupView("base", eng::Color(0.25f, 0.27f, 0.32f, 1), 0, nullptr);
    GroupView("glow", eng::Color(0.5f, 1.0f, 0.7f, 1), 3, nullptr);
    light_.blendMode = eng::BlendMode::Additive;
    GroupView("base_changer", eng::Color(1.0f, 0.9f, 0.6f, 0.5f), 10, &light_);

    eng::GameObject* cameraObject = eng::GameObject::Create("camera");
    camera_ = cameraObject->transform();
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->orthographicSize = 9;
    camera->isMain = true;
    Aim(0);
  }

  // One frame of the game with the light moved on and the camera over it; drawn only when the backend draws.
  void Step() {
    Aim(frame_++);
    level_.engine().Step(0.02f);
    if (base_->triangulationCount() != triangulations_) {
      triangulations_ = base_->triangulationCount();
      ++retriangulated_;
    }
  }
  eng::Engine& engine() { return level_.engine(); }
  double retriangulatedShare() const { return static_cast<double>(retriangulated_) / static_cast<double>(frame_); }
  // What building the draw list does first for each group view whose paths changed.
  void TriangulateViews() {
    for (eng::PolygonRenderer* view : views_) view->UpdateTriangles();
  }

 private:
  eng::PolygonRenderer* GroupView(const char* key, eng::Color color, int order, eng::Material* material) {
    eng::GameObject* object = eng::GameObject::Create(std::string(key) + " view");
    auto* renderer = object->AddComponent<eng::PolygonRenderer>();
    renderer->color = color;
    renderer->sortingOrder = order;
    if (material) renderer->sharedMaterial = material;
    object->AddComponent<PolygonNs::PolygonGroupView>()->key = key;
    views_.push_back(renderer);
    return renderer;
  }

  void Aim(long frame) {
    level_.MoveLight(frame);
    camera_->SetPosition({lightscene::LightX(frame), 8, -10});
  }

  lightscene::LightLevel level_;
  // Declared after the level: they go while its engine is still there.
  std::vector<std::unique_ptr<eng::Sprite>> sprites_;
  eng::Material light_{"light"};
  eng::Transform* camera_ = nullptr;
  std::vector<eng::PolygonRenderer*> views_;
  eng::PolygonRenderer* base_ = nullptr;
  long frame_ = 0;
  std::uint64_t triangulations_ = 0;
  long retriangulated_ = 0;
};

// Steps the scene, then times the drawing alone: `draw`, after the group views' triangulation that it would
// otherwise start with, timed on its own as well.
template <class Draw>
void RunLitFrames(benchmark::State& state, LitScene& scene, Draw draw) {
  Clock::duration triangulating{};
  for (auto _ : state) {
    scene.Step();
    const auto start = Clock::now();
    scene.TriangulateViews();
    const auto triangulated = Clock::now();
    draw();
    const auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    triangulating += triangulated - start;
  }
  ReportList(state);
  state.counters["triangulations"] = scene.retriangulatedShare();
  state.counters["triangulate_us"] =
      std::chrono::duration<double, std::micro>(triangulating).count() / static_cast<double>(state.iterations());
}

void BM_LightScene_NullBackend(benchmark::State& state) {
  LitScene scene;
  eng::RenderSystem& render = eng::RenderSystem::Current();
  RunLitFrames(state, scene, [&render] {
    render.Render();
    benchmark::DoNotOptimize(render.lastDrawList().vertices().data());
  });
}
BENCHMARK(BM_LightScene_NullBackend)
    ->Iterations(lightscene::kLeg)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_LightScene_WholeFrame(benchmark::State& state) {
  LitScene scene;
  eng::RenderSystem& render = eng::RenderSystem::Current();
  std::vector<double> whole, step, physics, draw;
  Clock::duration framePhysics{};
  scene.engine().SetStageTimer([&framePhysics](eng::TimedStage stage, Clock::duration took) {
    if (stage == eng::TimedStage::Physics) framePhysics += took;
  });
  for (auto _ : state) {
    framePhysics = {};
    const auto start = Clock::now();
    scene.Step();
    const auto stepped = Clock::now();
    render.Render();
    benchmark::DoNotOptimize(render.lastDrawList().vertices().data());
    const auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    whole.push_back(benchframes::Microseconds(end - start));
    step.push_back(benchframes::Microseconds(stepped - start));
    physics.push_back(benchframes::Microseconds(framePhysics));
    draw.push_back(benchframes::Microseconds(end - stepped));
  }
  scene.engine().SetStageTimer({});
  const double wholeMedian = benchframes::Median(whole), stepMedian = benchframes::Median(step);
  state.counters["whole_us"] = wholeMedian;
  state.counters["engine_us"] = stepMedian;
  state.counters["physics_us"] = benchframes::Median(physics);
  state.counters["draw_us"] = benchframes::Median(draw);
  state.counters["whole_over_step"] = stepMedian > 0 ? wholeMedian / stepMedian : 0;
  state.counters["p99_over_median"] = wholeMedian > 0 ? benchframes::P99(whole) / wholeMedian : 0;
}
BENCHMARK(BM_LightScene_WholeFrame)
    ->Iterations(lightscene::kLeg)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_LightScene_SoftwareSdl(benchmark::State& state) {
  LitScene scene;
  eng::OffscreenDisplay display(1280, 720);
  eng::RenderSystem& render = eng::RenderSystem::Current();
  RunLitFrames(state, scene, [&render, &display] {
    // The step draws nothing (null backend); the frame is drawn here, where it is timed.
    render.SetBackend(&display.backend());
    render.Render();
    SDL_RenderFlush(display.renderer());
    render.SetBackend(nullptr);
  });
}
BENCHMARK(BM_LightScene_SoftwareSdl)
    ->Iterations(lightscene::kLeg)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
