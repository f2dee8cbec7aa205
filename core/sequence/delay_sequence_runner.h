#pragma once
// A step routine made only when the step is first advanced, so the factory sees the state of that moment.
#include "core/sequence/step_callables.h"
#include "engine/core/routine.h"

namespace GameLib::Sequence {

class DelaySequenceRunner : public eng::IRoutine {
 public:
  explicit DelaySequenceRunner(RoutineFactory factory) : func_(std::move(factory)) {}

  // The first advance calls the factory and advances what it returned (finished at once when it returned
  // nothing, or when there is no factory); later advances go on with that routine.
  bool MoveNext() override;
  // Always nothing: what the made routine yields is not nested, each of its yields is one frame.
  const eng::YieldValue& Current() const override;
  void Reset() override {}

 private:
  RoutineFactory func_;
  eng::RoutinePtr enumerator_;
};

}  // namespace GameLib::Sequence
