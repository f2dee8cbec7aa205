#pragma once
// One step of a sequence: a callback that runs once, or a stack of routines that runs until the routine it was
// made from has finished, including the routines that one yielded.
#include <vector>

#include "core/sequence/step_callables.h"
#include "engine/core/routine.h"

namespace GameLib::Sequence {

class AsyncStep : public eng::IRoutine {
 public:
  // A missing callback gives a step that finishes at once.
  explicit AsyncStep(StepCallback action);
  // A null routine gives a step that finishes at once.
  explicit AsyncStep(eng::RoutinePtr routine);

  // A callback step runs its callback and is finished. A routine step advances the top of its stack once: a
  // routine yielded by it goes on top and is first advanced at the next call; a finished one comes off and its
  // parent is advanced again only at the next call. True while the stack holds a routine.
  bool MoveNext() override;
  const eng::YieldValue& Current() const override;
  void Reset() override {}

 private:
  StepCallback action_;
  std::vector<eng::RoutinePtr> enumerators_;  // top is the first element
};

}  // namespace GameLib::Sequence
