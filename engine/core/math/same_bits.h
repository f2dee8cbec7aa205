#pragma once
// Bit-for-bit equality of plain values (floats, vectors of floats, structs of them without padding): the math types'
// own equality is approximate, and where a cached result stands for a fresh one only the very same bits will do.
#include <cstring>
#include <vector>

namespace eng {

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace eng
