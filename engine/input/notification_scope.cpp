/*
 * Counts the current engine's open scopes and keeps the first exception held meanwhile. Each scope
 * lowers the count through Finish or, failing that, its destructor.
 */
#include "engine/input/notification_scope.h"

#include <utility>

#include "engine/core/engine.h"

namespace eng {
namespace {
// The current engine's open scopes: a service.
struct ScopeState {
  int depth = 0;
  std::exception_ptr held;
};

ScopeState& S() { return Engine::Current().Service<ScopeState>(); }
}  // namespace

NotificationScope::NotificationScope() { ++S().depth; }

NotificationScope::~NotificationScope() {
  if (finished_) return;
  ScopeState& s = S();
  if (s.depth > 0 && --s.depth == 0) s.held = nullptr;
}

void NotificationScope::Finish() {
  if (finished_) return;
  // Set before the rethrow below, so the destructor run by unwinding does not lower the depth
  // again.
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
  // Later exceptions are dropped; the first one wins.
  if (!s.held) s.held = std::move(error);
}

}  // namespace eng
