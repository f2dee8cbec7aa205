#pragma once
// Per-frame times of a benchmark's run and the figures read from them: medians and 99th percentiles.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace benchframes {

inline double Microseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// The value at `share` of the sorted values (0.5 the median); 0 for none.
inline double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

inline double Median(const std::vector<double>& values) { return Percentile(values, 0.5); }
inline double P99(const std::vector<double>& values) { return Percentile(values, 0.99); }

}  // namespace benchframes
