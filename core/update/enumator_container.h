#pragma once
// A routine that yields the routines it holds one by one. On the stack runner, which pushes whatever routine is
// yielded, they run one after another, each to its end, in the order they were added.
#include <vector>

#include "engine/core/routine.h"

namespace GameLib::IenumatorRunner {

class EnumatorContainer : public eng::IRoutine {
 public:
  explicit EnumatorContainer(const std::vector<eng::RoutinePtr>& routines = {});

  void Add(eng::RoutinePtr routine);

  bool MoveNext() override;
  // The routine at the position reached by the last advance; nothing before the first and past the end.
  const eng::YieldValue& Current() const override;
  void Reset() override {}

 private:
  // Held as yield values so that Current hands out a reference without building one per advance.
  std::vector<eng::YieldValue> list_;
  int index_ = -1;
};

}  // namespace GameLib::IenumatorRunner
