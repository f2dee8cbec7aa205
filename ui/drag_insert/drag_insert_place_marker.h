#pragma once
// The place of one element in a drag-insert group (or, with no element, the guard after the last one). After a
// change of order its element glides to it: seven frames later, along the curve, over `duration` seconds.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_handle.h"
#include "util/tweener/game_tweener.h"

namespace GameLib::UI {

class DragInsertElement;
class DragInsertGroup;

class DragInsertPlaceMarker : public eng::Behaviour {
 public:
  Tweener::GameTweener traceTweener;
  float duration = 0.5f;

  template <class V>
  void Visit(V& v) {
    v("traceTweener", traceTweener);
    v("duration", duration);
  }

  void Init(DragInsertGroup* group, int index);
  void SetTarget(DragInsertElement* element);
  // Restarts the glide, wait included; nothing for the guard or an element being dragged.
  void StartTracing();
  void StopTracing();

  DragInsertGroup* Group() const { return group_.get(); }
  DragInsertElement* TracingObject() const { return tracingObject_.get(); }
  bool isTracing() const { return traceCorotine_.IsRunning(); }

 protected:
  void OnDestroy() override;

 private:
  static constexpr int kFramesBeforeGlide = 7;
  static eng::Routine Glide(eng::Ref<DragInsertPlaceMarker> self);

  eng::Ref<DragInsertGroup> group_;
  eng::Ref<DragInsertElement> tracingObject_;
  int index_ = 0;  // the marker list's length when it was made
  eng::RoutineHandle traceCorotine_;
};

}  // namespace GameLib::UI
