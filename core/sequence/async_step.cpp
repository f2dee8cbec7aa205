#include "core/sequence/async_step.h"

#include <utility>

namespace GameLib::Sequence {

AsyncStep::AsyncStep(StepCallback action) : action_(std::move(action)) {}

AsyncStep::AsyncStep(eng::RoutinePtr routine) {
  if (routine) enumerators_.push_back(std::move(routine));
}

bool AsyncStep::MoveNext() {
  if (action_) {
    action_();
    return false;
  }
  if (enumerators_.empty()) return false;
  // Nothing but this step touches its stack, so the pointer stays valid through the advance.
  eng::IRoutine* top = enumerators_.front().get();
  if (top->MoveNext()) {
    if (const eng::RoutinePtr& nested = top->Current().AsRoutine()) enumerators_.insert(enumerators_.begin(), nested);
  } else {
    enumerators_.erase(enumerators_.begin());
  }
  return !enumerators_.empty();
}

const eng::YieldValue& AsyncStep::Current() const {
  static const eng::YieldValue nothing;
  return nothing;
}

}  // namespace GameLib::Sequence
