/*
 * Serves the frame clock and the screen size from two structs that belong to the current engine as
 * services. BeginFrame advances the scaled and unscaled clocks together. Between BeginFixedStep
 * and EndFixedStep, deltaTime and time switch to the fixed values, so code that uses them works in
 * either phase, while the unscaled readings stay those of the frame.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace eng {
namespace {

// The current engine's clock and screen: a new engine starts at frame 0 on the default screen.
struct Clock {
  float delta = 0;
  float unscaledDelta = 0;
  float fixedDelta = 0.02f;
  float scale = 1;
  float time = 0;
  float unscaledTime = 0;
  float fixedTime = 0;
  long long frame = 0;
  bool inFixedStep = false;
};

Clock& clock() { return Engine::Current().Service<Clock>(); }

struct ScreenSize {
  int width = 1920;
  int height = 1080;
};

ScreenSize& screen() { return Engine::Current().Service<ScreenSize>(); }

}  // namespace

float Time::deltaTime() { return clock().inFixedStep ? clock().fixedDelta : clock().delta; }
float Time::unscaledDeltaTime() { return clock().unscaledDelta; }
float Time::fixedDeltaTime() { return clock().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
  // Zero, negative and NaN values fail this test and leave the previous step length in place.
  if (seconds > 0) clock().fixedDelta = seconds;
}
float Time::fixedUnscaledDeltaTime() {
  // At scale 0.5 a step of 0.02 stands for 0.04 real seconds; at scale 0 the plain fixed delta
  // avoids a division by zero.
  return clock().scale > 0 ? clock().fixedDelta / clock().scale : clock().fixedDelta;
}
float Time::timeScale() { return clock().scale; }
void Time::SetTimeScale(float scale) { clock().scale = scale < 0 ? 0 : scale; }
float Time::time() { return clock().inFixedStep ? clock().fixedTime : clock().time; }
float Time::unscaledTime() { return clock().unscaledTime; }
float Time::fixedTime() { return clock().fixedTime; }
long long Time::frameCount() { return clock().frame; }
bool Time::inFixedTimeStep() { return clock().inFixedStep; }

void Time::BeginFrame(float unscaledDelta) {
  Clock& c = clock();
  c.frame += 1;
  c.unscaledDelta = unscaledDelta;
  // The scale is applied once per frame, so a SetTimeScale made during a frame shows in deltaTime
  // from the next one.
  c.delta = unscaledDelta * c.scale;
  c.time += c.delta;
  c.unscaledTime += unscaledDelta;
}

void Time::BeginFixedStep() {
  clock().fixedTime += clock().fixedDelta;
  clock().inFixedStep = true;
}

void Time::EndFixedStep() { clock().inFixedStep = false; }

int Screen::width() { return screen().width; }
int Screen::height() { return screen().height; }
void Screen::SetSize(int width, int height) {
  screen().width = width;
  screen().height = height;
}

}  // namespace eng
