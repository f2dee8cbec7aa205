#include "core/update/time_waits.h"

#include "engine/core/time.h"

namespace GameLib::IenumatorRunner {
namespace {

const eng::YieldValue& Nothing() {
  static const eng::YieldValue nothing;
  return nothing;
}

}  // namespace

bool ScaledTimeWait::MoveNext() {
  time_ -= eng::Time::deltaTime();
  return time_ > 0;
}

const eng::YieldValue& ScaledTimeWait::Current() const { return Nothing(); }

bool RealTimeWait::MoveNext() {
  time_ -= eng::Time::unscaledDeltaTime();
  return time_ > 0;
}

const eng::YieldValue& RealTimeWait::Current() const { return Nothing(); }

}  // namespace GameLib::IenumatorRunner
