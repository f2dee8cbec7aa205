/*
 * Glides an element to its marker with a routine hosted by GameToolManager. StartTracing replaces
 * a glide in progress with a new one, Glide waits and then moves the element frame by frame, and
 * StopTracing or the glide's own end clears the handle that isTracing reads.
 */
#include "ui/drag_insert/drag_insert_place_marker.h"

#include <algorithm>

#include "core/singleton/singleton_mono.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "ui/drag_insert/drag_insert_element.h"
#include "ui/drag_insert/drag_insert_group.h"

namespace GameLib::UI {

void DragInsertPlaceMarker::Init(DragInsertGroup* group, int index) {
  group_ = group;
  index_ = index;
}

void DragInsertPlaceMarker::SetTarget(DragInsertElement* element) { tracingObject_ = element; }

void DragInsertPlaceMarker::StartTracing() {
  if (!tracingObject_ || tracingObject_->isDragging()) return;
  // Without this, two glides could move the same element at once.
  StopTracing();
  traceCorotine_ = GameToolManager::Instance()->StartRoutine(Glide(eng::Ref<DragInsertPlaceMarker>(this)));
}

void DragInsertPlaceMarker::StopTracing() {
  if (!traceCorotine_) return;
  // If the host is already gone there is nothing to stop, and the handle is cleared either way.
  if (GameToolManager* host = GameToolManager::Existing()) host->StopRoutine(traceCorotine_);
  traceCorotine_ = {};
}

void DragInsertPlaceMarker::OnDestroy() { StopTracing(); }

// Every step checks that the marker and its element still exist, so a glide never outlives either.
eng::Routine DragInsertPlaceMarker::Glide(eng::Ref<DragInsertPlaceMarker> self) {
  for (int counter = 0; counter < kFramesBeforeGlide; ++counter) co_yield nullptr;
  if (!self) co_return;
  float time = 0.0f;
  eng::Vector3 begin;
  // Read after the wait, so the glide starts from wherever the element is by then.
  if (self->tracingObject_) begin = self->tracingObject_->transform()->position();
  while (self->tracingObject_) {
    eng::Transform* moved = self->tracingObject_->transform();
    const float duration = self->duration;
    // Read again on each frame, so the glide still ends on a marker that the layout moves
    // meanwhile.
    const eng::Vector3 target = self->transform()->position();
    if (time >= duration) {
      // A glide of no length still ends on its marker.
      if (duration <= 0.0f) moved->SetPosition(begin + (target - begin) * self->traceTweener.Evaluate(1.0f));
      break;
    }
    time = std::clamp(time + eng::Time::deltaTime(), 0.0f, duration);
    // With a duration of 0.5 and 0.1 seconds gone, the curve is evaluated at 0.2. The clamp makes
    // the last step evaluate it at exactly 1.
    moved->SetPosition(begin + (target - begin) * self->traceTweener.Evaluate(time / duration));
    co_yield nullptr;
    if (!self) co_return;
  }
  self->traceCorotine_ = {};
}

}  // namespace GameLib::UI
