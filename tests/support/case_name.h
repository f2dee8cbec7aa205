#pragma once
// Names the cases of a parameterised test after their `name` or `label` member, or else after their printed form
// (PrintTo), so the test names read as the table does and stay the same from one build to the next.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testsupport {

// The text in the characters a test name may hold: letters and digits are kept, every other run of characters
// becomes one underscore (none at either end), and a minus sign before a number reads "minus".
std::string TestNameOf(std::string_view text);

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    if constexpr (requires { info.param.name; }) {
      return TestNameOf(info.param.name);
    } else if constexpr (requires { info.param.label; }) {
      return TestNameOf(info.param.label);
    } else {
      return TestNameOf(::testing::PrintToString(info.param));
    }
  }
};

}  // namespace testsupport
