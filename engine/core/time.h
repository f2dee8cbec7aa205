#pragma once
// The frame's clock and the screen's size, both services of the current engine: reading them without an engine
// throws std::logic_error. The clock is written by the engine at the start of each frame and physics step.
namespace eng {

class Time {
 public:
  // Scaled frame delta; inside a physics step it reads as the fixed delta.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  // Real seconds one physics step stands for at the current time scale.
  static float fixedUnscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  // Scaled seconds since start; inside a physics step it reads as fixedTime.
  static float time();
  static float unscaledTime();
  // Time of the latest physics step (advances by the fixed delta at the start of each step).
  static float fixedTime();
  static long long frameCount();
  static bool inFixedTimeStep();

 private:
  friend class Engine;
  static void BeginFrame(float unscaledDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
};

class Screen {
 public:
  static int width();
  static int height();
  // Set by the window (or a test); the window is opened while its engine runs.
  static void SetSize(int width, int height);
};

}  // namespace eng
