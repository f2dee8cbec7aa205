#pragma once
// Checks that a call raises exactly the given error type with exactly the given message.
#include <gtest/gtest.h>

#include <string>

namespace collectionstest {

template <class Error, class F>
::testing::AssertionResult ThrowsWith(F&& call, const std::string& message) {
  try {
    call();
  } catch (const Error& e) {
    if (e.what() == message) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "message was \"" << e.what() << "\"";
  } catch (...) {
    return ::testing::AssertionFailure() << "another error type was raised";
  }
  return ::testing::AssertionFailure() << "nothing was raised";
}

}  // namespace collectionstest
