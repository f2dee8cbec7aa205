#include "core/sequence/sequence_manager.h"

#include <stdexcept>
#include <utility>

#include "core/sequence/parallel_runner.h"
#include "core/sequence/wait_for_second.h"

namespace GameLib::Sequence {
namespace {

using RunnerPtr = SequenceManager::RunnerPtr;

const RunnerPtr& Require(const RunnerPtr& runner) {
  if (!runner) throw std::invalid_argument("SequenceManager: the runner to append to is null");
  return runner;
}

template <class Step>
RunnerPtr StartNew(Step step) {
  auto runner = std::make_shared<SequenceRunner>();
  runner->Add(std::move(step));
  runner->Start();
  return runner;
}

eng::RoutinePtr MakeWait(float timer) { return std::make_shared<WaitForSecond>(timer); }

eng::RoutinePtr MakeParallel(std::vector<eng::RoutinePtr> routines) {
  return std::make_shared<ParallelRunner>(std::move(routines));
}

}  // namespace

RunnerPtr SequenceManager::Sequence(StepCallback callback) { return StartNew(std::move(callback)); }
RunnerPtr SequenceManager::Sequence(eng::RoutinePtr routine) { return StartNew(std::move(routine)); }
RunnerPtr SequenceManager::Sequence(RoutineFactory factory) { return StartNew(std::move(factory)); }
RunnerPtr SequenceManager::WaitSeconds(float timer) { return StartNew(MakeWait(timer)); }
RunnerPtr SequenceManager::Parallel(std::vector<eng::RoutinePtr> routines) {
  return StartNew(MakeParallel(std::move(routines)));
}

RunnerPtr SequenceManager::Sequence(const RunnerPtr& runner, StepCallback callback) {
  Require(runner)->Add(std::move(callback));
  return runner;
}

RunnerPtr SequenceManager::Sequence(const RunnerPtr& runner, eng::RoutinePtr routine) {
  Require(runner)->Add(std::move(routine));
  return runner;
}

RunnerPtr SequenceManager::Sequence(const RunnerPtr& runner, RoutineFactory factory) {
  Require(runner)->Add(std::move(factory));
  return runner;
}

RunnerPtr SequenceManager::WaitSeconds(const RunnerPtr& runner, float timer) {
  Require(runner)->Add(MakeWait(timer));
  return runner;
}

RunnerPtr SequenceManager::Parallel(const RunnerPtr& runner, std::vector<eng::RoutinePtr> routines) {
  Require(runner)->Add(MakeParallel(std::move(routines)));
  return runner;
}

}  // namespace GameLib::Sequence
