#pragma once
// Advances several routines side by side, once each per advance, until all have finished.
#include <vector>

#include "engine/core/routine.h"

namespace GameLib::Sequence {

class ParallelRunner : public eng::IRoutine {
 public:
  // Null members count as finished.
  explicit ParallelRunner(std::vector<eng::RoutinePtr> routines);

  // From the last member to the first; a member that finishes is dropped at once. True while any remain.
  bool MoveNext() override;
  // Always nothing: a member's yields are not nested.
  const eng::YieldValue& Current() const override;
  void Reset() override {}

 private:
  std::vector<eng::RoutinePtr> list_;
};

}  // namespace GameLib::Sequence
