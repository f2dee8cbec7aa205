#pragma once
// Handle of an engine routine started on a behaviour.
#include <memory>

#include "engine/core/routine.h"

namespace eng {

struct RoutineState {
  std::vector<RoutinePtr> stack;  // the started routine at the bottom, the routine it waits for on top
  long long lastStepFrame = -1;   // frame of the latest advance; a routine is advanced at most once per frame
  bool finished = false;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const { return state_ && !state_->finished; }
  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const RoutineHandle& other) const { return state_ == other.state_; }

  // A wait that stays busy while the routine runs, so that another routine can yield this handle.
  operator RoutinePtr() const;

  const std::shared_ptr<RoutineState>& state() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

}  // namespace eng
