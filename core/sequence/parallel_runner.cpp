/*
 * Advances several routines side by side, last to first, until none is left.
 */
#include "core/sequence/parallel_runner.h"

#include <utility>

namespace GameLib::Sequence {

ParallelRunner::ParallelRunner(std::vector<eng::RoutinePtr> routines) : list_(std::move(routines)) {}

bool ParallelRunner::MoveNext() {
  // Going backwards, an erase shifts only entries already advanced: removing index 1 of three
  // leaves index 0 in place.
  for (std::size_t index = list_.size(); index-- > 0;) {
    if (!list_[index] || !list_[index]->MoveNext()) list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return !list_.empty();
}

const eng::YieldValue& ParallelRunner::Current() const {
  static const eng::YieldValue nothing;
  return nothing;
}

}  // namespace GameLib::Sequence
