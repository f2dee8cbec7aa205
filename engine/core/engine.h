#pragma once
// One engine instance per run (tests make one per test): the world, the frame loop, the service stages and the
// services themselves.
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/service_list.h"
#include "engine/core/world.h"

namespace eng {

// Stages that services fill; the engine itself runs starts, physics-step hooks, updates, routines, after-frame
// updates and destroys between them (see Step).
enum class Stage {
  Input,           // platform events into the input system, then UI pointer and selection events
  AssetCompletion, // finished asset loads complete and their callbacks run
  PhysicsStep,     // once per physics step, after the physics-step hooks of components
  Tweens,
  Camera,
  Layout,          // UI layout and the UI's draw list, right before drawing
  Draw,            // drawing
};

// The parts of a frame that a stage timer is told the duration of, in the order Step runs them.
enum class TimedStage {
  Input,      // the input and asset-completion stages and the starts
  Physics,    // every physics step of the frame: fixed updates and the physics-step stage
  Update,     // the components' updates
  LateUpdate, // routines, tweens and late updates
  Camera,
  UI,         // the layout stage
  Draw,       // drawing and the deferred destroys
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  World& world() { return *world_; }

  // The engine's service of type T (see ServiceList), made on first use. The services go when the engine does,
  // newest first, after the world's objects (whose destructors may still reach them).
  template <class T>
  T& Service() {
    return services_.Get<T>(*this);
  }
  // Null when the engine has not made a T.
  template <class T>
  T* FindService() const {
    return services_.Find<T>();
  }

  // Runs exactly one frame of `dt` unscaled seconds.
  void Step(float dt);

  using StageHook = std::function<void()>;
  // Returns an id for RemoveStageHook. Hooks of one stage run in the order they were added.
  int AddStageHook(Stage stage, StageHook hook);
  void RemoveStageHook(int id);

  using StageTimer = std::function<void(TimedStage, std::chrono::steady_clock::duration)>;
  // Called once per timed stage of every frame with how long it took; an empty timer (the default) reads no clock.
  void SetStageTimer(StageTimer timer) { stageTimer_ = std::move(timer); }

  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

 private:
  void RunStage(Stage stage);
  // Runs `part` and tells the stage timer, when there is one, how long it took.
  template <class Part>
  void Timed(TimedStage stage, Part&& part);

  // Declared before the world, so that it is destroyed after it even when a constructor throws.
  ServiceList services_;
  std::unique_ptr<World> world_;
  struct Hook {
    int id;
    Stage stage;
    StageHook call;
  };
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  StageTimer stageTimer_;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

class Application {
 public:
  // Ends the loop after the current frame; no further game hooks run.
  static void Quit();
  // True while an engine exists (there is no edit mode).
  static bool isPlaying();
};

}  // namespace eng
