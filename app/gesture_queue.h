#pragma once
// The input a scripted player has yet to give: steps, each run once its frames have passed since the one before,
// fed one frame at a time. Also places a UI element's centre on the screen, where a pointer would press it.
#include <deque>
#include <functional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/math/vector2.h"
#include "engine/input/mouse.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace lumenfold {

class GestureQueue {
 public:
  bool empty() const { return steps_.empty(); }
  void Then(int frames, std::function<void()> step) { steps_.push_back({frames, std::move(step)}); }
  // Runs the first step when its frames have passed.
  void Advance() {
    if (steps_.empty() || waited_++ < steps_.front().wait) return;
    const std::function<void()> run = std::move(steps_.front().run);
    steps_.pop_front();
    waited_ = 0;
    run();
  }
  // A left click: the mouse moved there, pressed a frame later and released `holdFrames` after that.
  void Click(eng::Vector2 at, int holdFrames = 1) {
    Then(0, [at] { eng::Mouse::current().SetPosition(at); });
    Then(1, [] { eng::Mouse::current().Press(eng::MouseButton::Left); });
    Then(holdFrames, [] { eng::Mouse::current().Release(eng::MouseButton::Left); });
  }

 private:
  struct Step {
    int wait;
    std::function<void()> run;
  };
  std::deque<Step> steps_;
  int waited_ = 0;
};

// Where the element's centre is on the screen; false when it lies on no canvas.
inline bool ScreenCentre(const eng::GameObject& element, eng::Vector2& at) {
  const auto* canvas = element.GetComponentInParent<eng::Canvas>();
  const auto* rect = element.GetComponent<eng::RectTransform>();
  if (canvas == nullptr || rect == nullptr) return false;
  const auto corners = rect->GetWorldCorners();
  at = canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
  return true;
}

}  // namespace lumenfold
