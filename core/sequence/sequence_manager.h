#pragma once
// Builds step sequences. The one-argument forms make a runner with one step and start it; the chained forms
// append one step to the given runner and return it without starting it, so a whole chain can be built in one
// expression before its first pass.
#include <memory>
#include <vector>

#include "core/sequence/sequence_runner.h"
#include "core/sequence/step_callables.h"
#include "engine/core/routine.h"

namespace GameLib::Sequence {

class SequenceManager {
 public:
  SequenceManager() = delete;

  using RunnerPtr = std::shared_ptr<SequenceRunner>;

  static RunnerPtr Sequence(StepCallback callback);
  static RunnerPtr Sequence(eng::RoutinePtr routine);
  // The step's routine is made by the factory when the step is first advanced.
  static RunnerPtr Sequence(RoutineFactory factory);
  static RunnerPtr WaitSeconds(float timer);
  static RunnerPtr Parallel(std::vector<eng::RoutinePtr> routines);

  // The chained forms throw std::invalid_argument for a null runner.
  static RunnerPtr Sequence(const RunnerPtr& runner, StepCallback callback);
  static RunnerPtr Sequence(const RunnerPtr& runner, eng::RoutinePtr routine);
  static RunnerPtr Sequence(const RunnerPtr& runner, RoutineFactory factory);
  static RunnerPtr WaitSeconds(const RunnerPtr& runner, float timer);
  static RunnerPtr Parallel(const RunnerPtr& runner, std::vector<eng::RoutinePtr> routines);
};

}  // namespace GameLib::Sequence
