#pragma once
// Random polygon scenes: ragged stars (points in angular order, so simple), some clockwise, and in general scenes
// some with their points shuffled so that they cross themselves.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/geometry/path.h"

namespace lighttest {

inline eng::PathD RandomShape(std::mt19937& random, double cx, double cy, bool simple = false) {
  std::uniform_real_distribution<double> radius(0.3, 3.0), wobble(0.5, 1.0), chance(0.0, 1.0);
  std::uniform_int_distribution<int> points(3, 30);
  const int n = points(random);
  const double r = radius(random);
  eng::PathD path;
  for (int i = 0; i < n; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / n, reach = r * wobble(random);
    path.push_back({cx + reach * std::cos(angle), cy + reach * std::sin(angle)});
  }
  const double roll = chance(random);
  if (roll < 0.25) std::reverse(path.begin(), path.end());
  else if (roll < 0.35 && !simple) std::shuffle(path.begin(), path.end(), random);
  return path;
}

// A simple random shape scaled about its centre so that its farthest point is `reach` away.
inline eng::PathD ShapeWithin(std::mt19937& random, double cx, double cy, double reach) {
  eng::PathD path = RandomShape(random, 0, 0, true);
  double farthest = 0;
  for (const eng::PointD& p : path) farthest = std::max(farthest, std::hypot(p.x, p.y));
  for (eng::PointD& p : path) p = {cx + p.x * reach / farthest, cy + p.y * reach / farthest};
  return path;
}

// Between minCount and maxCount shapes centred in [-spread, spread] squared.
inline eng::PathsD RandomSet(std::mt19937& random, int minCount, int maxCount, double spread) {
  std::uniform_int_distribution<int> count(minCount, maxCount);
  std::uniform_real_distribution<double> at(-spread, spread);
  eng::PathsD set;
  for (int i = count(random); i > 0; --i) set.push_back(RandomShape(random, at(random), at(random)));
  return set;
}

// Simple shapes that do not touch one another: at most one per cell of a 7-unit grid over [-spread, spread] squared.
inline eng::PathsD RandomSimpleSet(std::mt19937& random, int maxCount, double spread) {
  const int cells = std::max(1, static_cast<int>(2 * spread / 7.0));
  std::uniform_int_distribution<int> cell(0, cells * cells - 1), count(1, maxCount);
  std::vector<bool> taken(static_cast<std::size_t>(cells * cells), false);
  eng::PathsD set;
  for (int i = count(random); i > 0; --i) {
    const int c = cell(random);
    if (taken[static_cast<std::size_t>(c)]) continue;
    taken[static_cast<std::size_t>(c)] = true;
    set.push_back(RandomShape(random, -spread + 3.5 + 7.0 * (c % cells), -spread + 3.5 + 7.0 * (c / cells), true));
  }
  return set;
}

}  // namespace lighttest
