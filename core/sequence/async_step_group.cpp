/*
 * Keeps a list of steps and advances its head; the Add overloads all end in the one that takes a
 * step.
 */
#include "core/sequence/async_step_group.h"

#include <utility>

namespace GameLib::Sequence {

AsyncStepGroup::AsyncStepGroup(std::vector<std::shared_ptr<AsyncStep>> steps) {
  for (std::shared_ptr<AsyncStep>& step : steps) Add(std::move(step));
}

// Null steps are dropped here, which lets MoveNext use the head unchecked.
AsyncStepGroup& AsyncStepGroup::Add(std::shared_ptr<AsyncStep> step) {
  if (step) steps_.push_back(std::move(step));
  return *this;
}

AsyncStepGroup& AsyncStepGroup::Add(eng::RoutinePtr routine) {
  return Add(std::make_shared<AsyncStep>(std::move(routine)));
}

AsyncStepGroup& AsyncStepGroup::Add(StepCallback callback) {
  return Add(std::make_shared<AsyncStep>(std::move(callback)));
}

bool AsyncStepGroup::MoveNext() {
  if (steps_.empty()) return false;
  // Appending from inside the step may move the list; the step itself stays put.
  AsyncStep* head = steps_.front().get();
  // With A needing two advances and B one, the calls return true, true (A removed), then false (B
  // removed).
  if (!head->MoveNext()) steps_.erase(steps_.begin());
  return !steps_.empty();
}

const eng::YieldValue& AsyncStepGroup::Current() const {
  static const eng::YieldValue nothing;
  return nothing;
}

}  // namespace GameLib::Sequence
