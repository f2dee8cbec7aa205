#pragma once
// Shapes the benchmarks share, made the same way in every run.
#include <cmath>
#include <numbers>
#include <random>

#include "engine/geometry/path.h"

namespace benchshapes {

// The light's polygon: its centre, then 119 ray hits over 300 degrees at ragged distances.
inline eng::PathD LightFan() {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> reach(6.0, 10.0);
  eng::PathD fan{{0.0, 0.0}};
  for (int i = 0; i < 119; ++i) {
    const double angle = (-150.0 + 300.0 * i / 118.0) * std::numbers::pi / 180.0;
    const double r = reach(random);
    fan.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  return fan;
}

}  // namespace benchshapes
