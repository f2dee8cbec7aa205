/*
 * Sorts input paths into usable, silently dropped and counted ones: Accept classifies each path
 * and tallies those out of range, and the destructor logs the total as one error, so a report must
 * outlive the loop feeding it.
 */
#include "engine/geometry/path_validation.h"

#include <cmath>

#include "engine/core/log.h"

namespace eng::geometry_detail {

bool HasNaN(const PathD& path) {
  for (const PointD& p : path) {
    if (std::isnan(p.x) || std::isnan(p.y)) return true;
  }
  return false;
}

PathUse ClassifyPath(const PathD& path, double limit) {
  if (path.size() < 3) return PathUse::Degenerate;
  bool outOfRange = false;
  for (const PointD& p : path) {
    // NaN wins over range, so outOfRange is only remembered until the loop ends: a path with
    // infinity and then NaN is Degenerate and goes unreported.
    if (std::isnan(p.x) || std::isnan(p.y)) return PathUse::Degenerate;
    // Infinity also fails this test.
    if (!(std::abs(p.x) <= limit && std::abs(p.y) <= limit)) outOfRange = true;
  }
  return outOfRange ? PathUse::OutOfRange : PathUse::Usable;
}

bool RangeReport::Accept(const PathD& path) {
  switch (ClassifyPath(path, limit_)) {
    case PathUse::Usable:
      return true;
    case PathUse::OutOfRange:
      ++skipped_;
      return false;
    case PathUse::Degenerate:
      return false;
  }
  return false;
}

RangeReport::~RangeReport() {
  if (skipped_ == 0) return;
  try {
    Log::ErrorF("{}: skipped {} path(s) with coordinates beyond +/-{:g}", operation_, skipped_, limit_);
  } catch (...) {
    // A destructor must not throw; losing this one message is the lesser harm.
  }
}

}  // namespace eng::geometry_detail
