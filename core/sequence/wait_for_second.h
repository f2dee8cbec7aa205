#pragma once
// A wait of so many seconds of scaled frame time.
#include "engine/core/routine.h"

namespace GameLib::Sequence {

class WaitForSecond : public eng::IRoutine {
 public:
  explicit WaitForSecond(float timer) : timer_(timer), current_(timer) {}

  // Busy while zero or more seconds remain after this frame's time is taken off, so the wait ends in the
  // first advance that leaves less than zero; a timer of 0 or less ends on its first advance.
  bool MoveNext() override;
  // The seconds still to wait, as a number.
  const eng::YieldValue& Current() const override { return current_; }
  void Reset() override {}

 private:
  float timer_;
  eng::YieldValue current_;
};

}  // namespace GameLib::Sequence
