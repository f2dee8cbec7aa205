/*
 * Keeps one process-wide list of callbacks; running them goes in registration order and leaves
 * them registered for the next run.
 */
#include "engine/core/reset_hooks.h"

#include <vector>

namespace eng {
namespace {
std::vector<std::function<void()>>& Hooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

void RegisterResetHook(std::function<void()> hook) { Hooks().push_back(std::move(hook)); }

void RunResetHooks() {
  for (const auto& hook : Hooks()) hook();
}

}  // namespace eng
