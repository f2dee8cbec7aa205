#pragma once
// Shared screening of input paths: which ones a geometry call may use, and one error per call for the rest.
#include <string_view>

#include "engine/geometry/path.h"

namespace eng::geometry_detail {

enum class PathUse {
  Usable,
  Degenerate,  // fewer than 3 points or a NaN coordinate: skipped silently, there is nothing to draw
  OutOfRange,  // an infinite coordinate or one beyond `limit`: skipped and reported
};

// `limit` bounds the magnitude of every coordinate (inclusive).
PathUse ClassifyPath(const PathD& path, double limit);

bool HasNaN(const PathD& path);

// Counts out-of-range paths during one call and logs a single error when the call ends.
class RangeReport {
 public:
  RangeReport(std::string_view operation, double limit) : operation_(operation), limit_(limit) {}
  RangeReport(const RangeReport&) = delete;
  RangeReport& operator=(const RangeReport&) = delete;
  ~RangeReport();

  // True when the path may be used; counts it when it is out of range.
  bool Accept(const PathD& path);

 private:
  std::string_view operation_;
  double limit_;
  int skipped_ = 0;
};

}  // namespace eng::geometry_detail
