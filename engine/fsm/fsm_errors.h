#pragma once
// Errors of the state machine library. Both are caller bugs (a machine used before it started, a
// change to an id nobody added), so they throw rather than being ignored.
#include <stdexcept>
#include <string>

namespace eng::fsm {

class FsmError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NotInitializedError : public FsmError {
 public:
  using FsmError::FsmError;
};

class StateNotFoundError : public FsmError {
 public:
  using FsmError::FsmError;
};

}  // namespace eng::fsm
