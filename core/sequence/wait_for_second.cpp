#include "core/sequence/wait_for_second.h"

#include "engine/core/time.h"

namespace GameLib::Sequence {

bool WaitForSecond::MoveNext() {
  timer_ -= eng::Time::deltaTime();
  current_ = timer_;
  return timer_ >= 0;
}

}  // namespace GameLib::Sequence
