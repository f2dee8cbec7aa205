#pragma once
// An ordered list of steps advanced once per frame by UpdateManager. Every step that finishes without waiting is
// followed by the next in the same frame; once the list is empty the runner unregisters itself. A runner is also
// a routine that stays busy while it holds steps, so other sequences and routines can wait for it.
#include <memory>
#include <vector>

#include "core/sequence/async_step.h"
#include "core/sequence/step_callables.h"
#include "core/update/i_updateable.h"
#include "engine/core/routine.h"

namespace GameLib::Sequence {

// Runners live in a std::shared_ptr: while started, the registration with UpdateManager is what keeps them alive.
class SequenceRunner : public IUpdateable, public eng::IRoutine, public std::enable_shared_from_this<SequenceRunner> {
 public:
  // New runners that are already started; the same as SequenceManager's one-argument forms.
  static std::shared_ptr<SequenceRunner> Sequence(StepCallback callback);
  static std::shared_ptr<SequenceRunner> Sequence(eng::RoutinePtr routine);
  static std::shared_ptr<SequenceRunner> Sequence(RoutineFactory factory);
  static std::shared_ptr<SequenceRunner> WaitSeconds(float timer);
  static std::shared_ptr<SequenceRunner> Parallel(std::vector<eng::RoutinePtr> routines);

  // Appending never starts the runner.
  SequenceRunner& Add(StepCallback callback);
  // Adding the runner to itself adds nothing; any other runner makes a step that waits until it is empty.
  SequenceRunner& Add(eng::RoutinePtr routine);
  // The factory is called when the step is first advanced.
  SequenceRunner& Add(RoutineFactory factory);

  // Registers for the per-frame pass (no effect when registered already); the first advance comes with the next
  // pass that reaches it, never inside this call.
  void Start();
  // Unregisters; the steps stay and a later Start goes on with the same head step.
  void Stop();
  bool IsBusy() const { return !steps_.empty(); }

  // The per-frame advance; the time is not used.
  void Update(float deltaTime) override;

  // As a routine the runner only reports IsBusy: it is advanced through its own registration alone.
  bool MoveNext() override { return IsBusy(); }
  const eng::YieldValue& Current() const override;
  void Reset() override {}

 private:
  // Steps are held by pointer so that a step appended by a running callback cannot move the running step.
  std::vector<std::unique_ptr<AsyncStep>> steps_;  // the first element is the head
};

}  // namespace GameLib::Sequence
