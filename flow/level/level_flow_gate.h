#pragma once
// The one level change (entering a level, returning to the title) allowed at a time: two in flight would each
// release and load, and orphan a level that stays current.
#include <memory>

#include "core/sequence/sequence_runner.h"

namespace LevelNs {

class LevelFlowGate {
 public:
  // True while the runner of the last change still holds steps.
  static bool Busy();
  static void Hold(const std::shared_ptr<GameLib::Sequence::SequenceRunner>& runner);
};

}  // namespace LevelNs
