#include "core/update/enumator_container.h"

#include <utility>

namespace GameLib::IenumatorRunner {

EnumatorContainer::EnumatorContainer(const std::vector<eng::RoutinePtr>& routines) {
  list_.reserve(routines.size());
  for (const eng::RoutinePtr& routine : routines) list_.emplace_back(routine);
}

void EnumatorContainer::Add(eng::RoutinePtr routine) { list_.emplace_back(std::move(routine)); }

bool EnumatorContainer::MoveNext() {
  ++index_;
  return index_ < static_cast<int>(list_.size());
}

const eng::YieldValue& EnumatorContainer::Current() const {
  static const eng::YieldValue nothing;
  if (index_ < 0 || index_ >= static_cast<int>(list_.size())) return nothing;
  return list_[static_cast<std::size_t>(index_)];
}

}  // namespace GameLib::IenumatorRunner
