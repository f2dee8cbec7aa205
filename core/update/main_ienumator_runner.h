#pragma once
// A process-wide stack of routines, one advanced per step: a routine that yields another waits on the stack
// below it until that one has finished.
#include <memory>
#include <vector>

#include "core/singleton/singleton.h"
#include "core/update/enumator_container.h"
#include "core/update/i_updateable.h"
#include "engine/core/routine.h"

namespace GameLib::IenumatorRunner {

class MainIenumatorRunner : public Singleton<MainIenumatorRunner>, public IUpdateable {
 public:
  // Registers with UpdateManager (without handing it ownership) so that every frame runs one step.
  void StartProcess();
  void StopPorcess();

  // Pushes the routine, or, while a sequence is open, appends it to that sequence and pushes the sequence
  // unless it is already on the stack. A null routine is ignored.
  void AddEnumator(eng::RoutinePtr routine);
  // Opens a new sequence; routines added until EndSequence run one after another.
  void StartSequence();
  // Closes the open sequence; it stays on the stack.
  void EndSequence();
  // Empties the stack; an open sequence stays open.
  void Clear();
  int ProcessCount() const { return static_cast<int>(enumerators_.size()); }

  // One step: advances the top routine once.
  void Update();
  void Update(float deltaTime) override;

 private:
  void Process();

  std::vector<eng::RoutinePtr> enumerators_;  // top is the last element
  std::shared_ptr<EnumatorContainer> sequenceEnum_;
};

}  // namespace GameLib::IenumatorRunner
