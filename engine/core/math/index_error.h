#pragma once
#include <stdexcept>

#include <fmt/format.h>

namespace eng {

// Shared by the vector types' operator[]: a bad component index is a caller bug that must not read
// past the struct.
[[noreturn]] inline void ThrowComponentIndex(const char* typeName, int index, int last) {
  throw std::out_of_range(fmt::format("{} index {} is out of range (0..{})", typeName, index, last));
}

}  // namespace eng
