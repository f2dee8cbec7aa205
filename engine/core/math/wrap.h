#pragma once
// 32-bit integer arithmetic that the game defines as wrapping, and float-to-int conversions that
// saturate. Both exist because the plain C++ forms are undefined behaviour at the edges.
#include <cstdint>
#include <limits>

namespace eng {

// Unsigned arithmetic wraps by definition, and the conversion back to int32_t is modular since C++20.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Truncates toward zero; NaN gives 0 and values beyond the int32 range give the nearest limit.
constexpr int32_t SaturateToInt32(double value) {
  if (value != value) return 0;  // NaN
  // Every double strictly inside (-2^31 - 1, 2^31) truncates to a representable int32.
  if (value <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  if (value >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}
constexpr int32_t SaturateToInt32(float value) { return SaturateToInt32(static_cast<double>(value)); }

}  // namespace eng
