#include "engine/input/notification_scope.h"

#include <utility>

#include "engine/core/reset_hooks.h"

namespace eng {
namespace {
struct ScopeState {
  int depth = 0;
  std::exception_ptr held;
};

ScopeState& S() {
  static ScopeState state;
  static const bool registered = (RegisterResetHook([] { state = ScopeState(); }), true);
  (void)registered;
  return state;
}
}  // namespace

NotificationScope::NotificationScope() { ++S().depth; }

NotificationScope::~NotificationScope() {
  if (finished_) return;
  ScopeState& s = S();
  if (s.depth > 0 && --s.depth == 0) s.held = nullptr;
}

void NotificationScope::Finish() {
  if (finished_) return;
  finished_ = true;
  ScopeState& s = S();
  if (s.depth > 0 && --s.depth == 0 && s.held) {
    std::exception_ptr error = std::move(s.held);
    s.held = nullptr;
    std::rethrow_exception(error);
  }
}

int NotificationScope::Depth() { return S().depth; }

void NotificationScope::Hold(std::exception_ptr error) {
  ScopeState& s = S();
  if (!s.held) s.held = std::move(error);
}

}  // namespace eng
