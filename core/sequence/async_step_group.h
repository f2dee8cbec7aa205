#pragma once
// A routine over a list of steps that advances only its first step per advance: unlike a sequence, a step that
// finishes is followed by the next one only at the next advance.
#include <memory>
#include <vector>

#include "core/sequence/async_step.h"
#include "core/sequence/step_callables.h"
#include "engine/core/routine.h"

namespace GameLib::Sequence {

class AsyncStepGroup : public eng::IRoutine {
 public:
  explicit AsyncStepGroup(std::vector<std::shared_ptr<AsyncStep>> steps = {});

  AsyncStepGroup& Add(std::shared_ptr<AsyncStep> step);
  AsyncStepGroup& Add(eng::RoutinePtr routine);
  AsyncStepGroup& Add(StepCallback callback);
  bool IsRunning() const { return !steps_.empty(); }

  bool MoveNext() override;
  const eng::YieldValue& Current() const override;
  void Reset() override {}

 private:
  std::vector<std::shared_ptr<AsyncStep>> steps_;
};

}  // namespace GameLib::Sequence
