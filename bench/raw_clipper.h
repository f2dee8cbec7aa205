#pragma once
// The raw baseline of the benchmarks: path sets to Clipper's integer grid at two decimals and back, with nothing
// of the engine's own in between.
#include <cmath>

#include <polyclipping/clipper.hpp>

#include "engine/geometry/path.h"

namespace rawclipper {

constexpr double kScale = 100.0;  // two decimals

inline ClipperLib::Path ToClipper(const eng::PathD& path) {
  ClipperLib::Path out;
  out.reserve(path.size());
  for (const eng::PointD& p : path) out.emplace_back(std::llround(p.x * kScale), std::llround(p.y * kScale));
  return out;
}

inline ClipperLib::Paths ToClipper(const eng::PathsD& paths) {
  ClipperLib::Paths out;
  out.reserve(paths.size());
  for (const eng::PathD& path : paths) out.push_back(ToClipper(path));
  return out;
}

inline eng::PathsD FromClipper(const ClipperLib::Paths& paths) {
  eng::PathsD out;
  out.reserve(paths.size());
  for (const ClipperLib::Path& path : paths) {
    eng::PathD& target = out.emplace_back();
    target.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path) target.push_back({p.X / kScale, p.Y / kScale});
  }
  return out;
}

}  // namespace rawclipper
