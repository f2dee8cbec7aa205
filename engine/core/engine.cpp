/*
 * Drives frames: Step runs the stage hooks and the world's passes in a fixed order, and times each
 * group when a stage timer is set. Constructing an Engine makes it the current one and destroying
 * it restores the one before, so nested engines must be destroyed in reverse order of creation.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"

namespace eng {
namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine() : previous_(current) {
  // Set before the world is built, so that World's constructor can already reach
  // Engine::Current().
  current = this;
  world_ = std::make_unique<World>();
}

Engine::~Engine() {
  // The world goes first, while current and the services still exist for its objects' destructors.
  world_.reset();
  // No stage runs any more, and the hooks may point into the services.
  hooks_.clear();
  services_.Clear();
  current = previous_;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

int Engine::AddStageHook(Stage stage, StageHook hook) {
  hooks_.push_back(Hook{nextHookId_, stage, std::move(hook)});
  return nextHookId_++;
}

void Engine::RemoveStageHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunStage(Stage stage) {
  // A snapshot: hooks added or removed by a hook take effect in the next run of the stage.
  std::vector<StageHook> calls;
  for (const Hook& h : hooks_) {
    if (h.stage == stage) calls.push_back(h.call);
  }
  for (const StageHook& call : calls) World::Guarded(call);
}

template <class Part>
void Engine::Timed(TimedStage stage, Part&& part) {
  if (!stageTimer_) {
    part();
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  part();
  stageTimer_(stage, std::chrono::steady_clock::now() - start);
}

void Engine::Step(float dt) {
  // The negated test also turns NaN into 0, which dt < 0 would let through.
  if (!(dt >= 0)) dt = 0;
  Time::BeginFrame(dt);
  const long long frame = Time::frameCount();

  Timed(TimedStage::Input, [&] {
    RunStage(Stage::Input);
    RunStage(Stage::AssetCompletion);
    world_->RunStarts();
  });

  Timed(TimedStage::Physics, [&] {
    fixedAccumulator_ += Time::deltaTime();
    const float step = Time::fixedDeltaTime();
    // Runs zero or more steps and carries the remainder over: with a step of 0.02, an accumulated
    // 0.05 gives two steps and leaves about 0.01 for the next frame.
    while (fixedAccumulator_ >= step) {
      fixedAccumulator_ -= step;
      Time::BeginFixedStep();
      world_->RunFixedUpdates();
      RunStage(Stage::PhysicsStep);
      Time::EndFixedStep();
    }
  });

  Timed(TimedStage::Update, [&] { world_->RunUpdates(); });
  Timed(TimedStage::LateUpdate, [&] {
    world_->RunRoutines(frame);
    RunStage(Stage::Tweens);
    world_->RunLateUpdates();
  });
  Timed(TimedStage::Camera, [&] { RunStage(Stage::Camera); });
  Timed(TimedStage::UI, [&] { RunStage(Stage::Layout); });
  Timed(TimedStage::Draw, [&] {
    RunStage(Stage::Draw);
    world_->RunDeferredDestroys();
  });
}

void Application::Quit() {
  if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

bool Application::isPlaying() { return Engine::HasCurrent(); }

}  // namespace eng
