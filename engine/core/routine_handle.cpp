#include "engine/core/routine_handle.h"

namespace eng {
namespace {

// Busy while the engine routine behind a handle runs.
class RoutineFinishedWait final : public IRoutine {
 public:
  explicit RoutineFinishedWait(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool MoveNext() override { return state_ && !state_->finished; }
  const YieldValue& Current() const override { return none_; }
  void Reset() override {}

 private:
  std::shared_ptr<RoutineState> state_;
  YieldValue none_;
};

}  // namespace

RoutineHandle::operator RoutinePtr() const { return std::make_shared<RoutineFinishedWait>(state_); }

}  // namespace eng
