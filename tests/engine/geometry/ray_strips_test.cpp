#include "engine/geometry/ray_strips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/geometry/area.h"
#include "engine/geometry/point_in_paths.h"
#include "engine/geometry/triangulate.h"
#include "shapes.h"

namespace {

using eng::PathD;
using eng::PathsD;
using eng::PointD;
using eng::Triangle;

struct Ray {
  PointD start;
  PointD end;
};

// The strip of the rays as the light lays it out: starts in order, then the ends backwards, counter-clockwise.
PathD Strip(const std::vector<Ray>& rays) {
  const std::size_t n = rays.size();
  PathD path(2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    path[i] = rays[i].start;
    path[2 * n - 1 - i] = rays[i].end;
  }
  return eng::Area(path) < 0 ? test::Reversed(path) : path;
}

PointD Along(PointD from, double angle, double distance) {
  return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle)};
}

// Ray lengths of a light in a cluttered level: mostly cut short by something, some blocked where they start (a run
// of them leaves a gap that splits the strip), some at full length.
double Length(std::mt19937& random, double full) {
  const double pick = std::uniform_real_distribution<double>(0, 1)(random);
  if (pick < 0.15) return 0.0;
  if (pick < 0.35) return full;
  return std::uniform_real_distribution<double>(0.05, full)(random);
}

// A light's fan: rays from 0.4 units around the origin, over up to 120 degrees.
PathD Fan(std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  const PointD origin{20 * unit(random), 20 * unit(random)};
  const int count = std::uniform_int_distribution<int>(2, 150)(random);
  const double first = 2 * std::numbers::pi * unit(random), range = 2.1 * unit(random);
  std::vector<Ray> rays;
  for (int i = 0; i < count; ++i) {
    const double angle = first + range * i / (count - 1);
    const PointD start = Along(origin, angle, 0.4);
    rays.push_back({start, Along(start, angle, Length(random, 8.0))});
  }
  return Strip(rays);
}

// Rays a mirror sends on: starting along its face, spreading from the light's image behind it.
PathD Reflection(std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  const PointD a{20 * unit(random), 20 * unit(random)};
  const double face = 2 * std::numbers::pi * unit(random), width = 0.5 + 3 * unit(random);
  const PointD b = Along(a, face, width);
  const PointD image = Along({(a.x + b.x) / 2, (a.y + b.y) / 2}, face - std::numbers::pi / 2, 0.5 + 6 * unit(random));
  const int count = std::uniform_int_distribution<int>(2, 60)(random);
  std::vector<Ray> rays;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / (count - 1);
    const PointD start{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    const double angle = std::atan2(start.y - image.y, start.x - image.x);
    rays.push_back({start, Along(start, angle, Length(random, 6.0))});
  }
  return Strip(rays);
}

double StripArea(const std::vector<Triangle>& triangles) {
  double total = 0;
  for (const Triangle& t : triangles) total += test::TriangleArea(t);
  return total;
}

bool Covered(const std::vector<Triangle>& triangles, PointD p) {
  return std::any_of(triangles.begin(), triangles.end(),
                     [p](const Triangle& t) { return test::StrictlyInside({t.a, t.b, t.c}, p); });
}

double DistanceToSegment(PointD p, PointD a, PointD b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
  const double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Near an outline, float triangle corners and the double paths may disagree.
bool NearAnOutline(const PathsD& paths, PointD p) {
  for (const PathD& path : paths) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (DistanceToSegment(p, path[i], path[(i + 1) % path.size()]) < 1e-3) return true;
    }
  }
  return false;
}

struct Case {
  std::string name;
  int reflections;
  unsigned seed;
};

class RayStrips : public ::testing::TestWithParam<Case> {};

// Each strip covers the region the general triangulation does, once; the fan and its reflections together cover
// what the non-zero union of their paths does.
TEST_P(RayStrips, CoverTheRegionOfTheGeneralPath) {
  std::mt19937 random(GetParam().seed);
  for (int scene = 0; scene < 20; ++scene) {
    PathsD paths{Fan(random)};
    for (int i = 0; i < GetParam().reflections; ++i) paths.push_back(Reflection(random));

    for (const PathD& path : paths) {
      const std::vector<Triangle> strip = eng::TriangulateRayStrips({path});
      const double general = StripArea(eng::Triangulate({path}));
      EXPECT_NEAR(StripArea(strip), general, 1e-4 * std::max(1.0, general));
      for (const Triangle& t : strip) EXPECT_GT(test::TriangleArea(t), 0.0);
    }

    const std::vector<Triangle> strips = eng::TriangulateRayStrips(paths);
    std::uniform_real_distribution<double> where(-10, 30);
    int checked = 0;
    for (int i = 0; i < 2000; ++i) {
      const PointD p{where(random), where(random)};
      if (NearAnOutline(paths, p)) continue;
      ++checked;
      ASSERT_EQ(Covered(strips, p), eng::PointInPaths(paths, p)) << "scene " << scene << " at " << p.x << ", " << p.y;
    }
    EXPECT_GT(checked, 1500);
  }
}

INSTANTIATE_TEST_SUITE_P(FansWithReflections, RayStrips,
                         ::testing::Values(Case{"FanAlone", 0, 11}, Case{"FanAndOneReflection", 1, 12},
                                           Case{"FanAndThreeReflections", 3, 13}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(RayStrips, SkipPathsThatAreNoStrips) {
  const PathsD paths{{{0, 0}, {1, 0}, {1, 1}}, {}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 2}}};
  EXPECT_TRUE(eng::TriangulateRayStrips(paths).empty());
}

TEST(RayStrips, DropPointsBeyondTheFloatRange) {
  const double huge = 1e300;
  const PathsD paths{{{0, 0}, {1, 0}, {huge, 5}, {0, 5}}};
  for (const Triangle& t : eng::TriangulateRayStrips(paths)) {
    EXPECT_TRUE(std::isfinite(t.a.x) && std::isfinite(t.b.x) && std::isfinite(t.c.x));
  }
}

}  // namespace
