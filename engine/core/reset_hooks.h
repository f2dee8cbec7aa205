#pragma once
// Process-wide state (singletons, static managers) registers how to return to its initial state, so that test
// fixtures can run every test from a clean process state.
#include <functional>

namespace eng {

void RegisterResetHook(std::function<void()> hook);
void RunResetHooks();

}  // namespace eng
