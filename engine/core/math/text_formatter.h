#pragma once
// Lets fmt print the math types through their ToString(), so messages and logs match it exactly.
#include <string_view>

#include <fmt/format.h>

namespace eng {

template <class T>
struct ToStringFormatter : fmt::formatter<std::string_view> {
  template <class FormatContext>
  auto format(const T& value, FormatContext& ctx) const {
    return fmt::formatter<std::string_view>::format(value.ToString(), ctx);
  }
};

}  // namespace eng
