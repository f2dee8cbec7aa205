#pragma once
// Waits for the stack runner: busy while more than zero of their seconds remain.
#include "engine/core/routine.h"

namespace GameLib::IenumatorRunner {

// Counts down in scaled frame time.
class ScaledTimeWait : public eng::IRoutine {
 public:
  explicit ScaledTimeWait(float seconds) : time_(seconds) {}

  bool MoveNext() override;
  const eng::YieldValue& Current() const override;
  void Reset() override {}

 private:
  float time_;
};

// Counts down in unscaled frame time, so a paused or slowed game does not stretch it.
class RealTimeWait : public eng::IRoutine {
 public:
  explicit RealTimeWait(float seconds) : time_(seconds) {}

  bool MoveNext() override;
  const eng::YieldValue& Current() const override;
  void Reset() override {}

 private:
  float time_;
};

}  // namespace GameLib::IenumatorRunner
