/*
 * Tracks the latest level change through a weak pointer, so a runner that has been freed counts as
 * idle without anyone clearing the slot.
 */
#include "flow/level/level_flow_gate.h"

#include "engine/core/reset_hooks.h"

namespace LevelNs {
namespace {

std::weak_ptr<GameLib::Sequence::SequenceRunner>& Running() {
  static std::weak_ptr<GameLib::Sequence::SequenceRunner> running;
  static const bool registered = (eng::RegisterResetHook([] { Running().reset(); }), true);
  (void)registered;
  return running;
}

}  // namespace

bool LevelFlowGate::Busy() {
  const auto runner = Running().lock();
  return runner && runner->IsBusy();
}

// Overwrites the previous runner, so callers check Busy first.
void LevelFlowGate::Hold(const std::shared_ptr<GameLib::Sequence::SequenceRunner>& runner) { Running() = runner; }

}  // namespace LevelNs
