#pragma once
// The two callables a step can be built from. StepCallback only takes callables without a result, so a lambda
// that returns a routine always reads as a RoutineFactory and the overloads taking either never clash.
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/routine.h"

namespace GameLib::Sequence {

// Called when the step is first advanced; returning null means there is nothing to wait for.
using RoutineFactory = std::function<eng::RoutinePtr()>;

class StepCallback {
 public:
  StepCallback() = default;

  template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, StepCallback> && std::invocable<F&> &&
             std::is_void_v<std::invoke_result_t<F&>>)
  StepCallback(F&& function) : function_(std::forward<F>(function)) {}

  // An empty callback (default-made, or from an empty function) does nothing.
  void operator()() const {
    if (function_) function_();
  }
  explicit operator bool() const { return static_cast<bool>(function_); }

 private:
  std::function<void()> function_;
};

}  // namespace GameLib::Sequence
