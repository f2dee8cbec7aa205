#pragma once
// The game's process-wide state (singletons, static managers) registers how to return to its initial state, so
// that test fixtures can run every test from a clean process state. The engine's services need none: they belong to
// an Engine and go with it.
#include <functional>

namespace eng {

void RegisterResetHook(std::function<void()> hook);
void RunResetHooks();

}  // namespace eng
