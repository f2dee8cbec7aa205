// Cost of the geometry wrappers against the same work done straight through ClipperLib and gluTess*.
// Run: bench_geometry_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <GL/glu.h>
#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <random>
#include <vector>

#include "bench_shapes.h"
#include "raw_clipper.h"
#include "engine/geometry/area.h"
#include "engine/geometry/boolean_ops.h"
#include "engine/geometry/convex_pieces.h"
#include "engine/geometry/triangulate.h"

namespace {


using benchshapes::LightFan;

// 60 star-shaped obstacles of 20 to 60 vertices scattered over the fan.
eng::PathsD Obstacles() {
  // The fixed seed gives each benchmark the same obstacles on every call, so the wrapper and raw
  // timings cut the same shapes.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> position(-10.0, 10.0), size(0.5, 2.0), wobble(0.6, 1.0);
  std::uniform_int_distribution<int> vertices(20, 60);
  eng::PathsD obstacles;
  for (int k = 0; k < 60; ++k) {
    // The declarators draw from the generator left to right; reordering these draws changes the
    // whole scene and so the timings.
    const double cx = position(random), cy = position(random), radius = size(random);
    const int n = vertices(random);
    eng::PathD& path = obstacles.emplace_back();
    for (int i = 0; i < n; ++i) {
      // The angle only grows and the radius stays positive, so a path winds counter-clockwise
      // round its centre without crossing itself. Vertices lie between 0.5 * 0.6 = 0.3 and 2.0
      // from the centre.
      const double angle = 2.0 * std::numbers::pi * i / n, r = radius * wobble(random);
      path.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
  }
  return obstacles;
}

// A tile strip's outline with a jagged top: 1,500 vertices.
eng::PathD JaggedOutline() {
  // Two base corners and two vertices per tooth: 2 + 2 * 749 = 1,500.
  constexpr int kTeeth = 749;
  eng::PathD path{{0, 0}, {kTeeth * 0.5, 0}};
  // Teeth run right to left so that the outline continues counter-clockwise from the base's right
  // end. For i = 749, (749 * 7) % 5 = 3 gives high = 1.75 and the points (374.5, 1.75) and
  // (374.25, 2.25).
  for (int i = kTeeth; i > 0; --i) {
    const double high = 1.0 + 0.25 * ((i * 7) % 5);
    path.push_back({i * 0.5, high});
    path.push_back({i * 0.5 - 0.25, high + 0.5});
  }
  return path;
}

using rawclipper::FromClipper;
using rawclipper::ToClipper;

// ---------------------------------------------------------------- light fan minus obstacles

void BM_FanDifference_Wrapper(benchmark::State& state) {
  const eng::PathsD fan{LightFan()};
  const eng::PathsD obstacles = Obstacles();
  for (auto _ : state) {
    eng::PathsD lit = eng::Difference(fan, obstacles);
    benchmark::DoNotOptimize(lit.data());
  }
}
BENCHMARK(BM_FanDifference_Wrapper);

// What a caller writing it by hand does: scale, clip, scale back.
eng::PathsD RawDifference(const eng::PathD& fan, const eng::PathsD& obstacles) {
  ClipperLib::Clipper clipper;
  clipper.AddPath(ToClipper(fan), ClipperLib::ptSubject, true);
  clipper.AddPaths(ToClipper(obstacles), ClipperLib::ptClip, true);
  ClipperLib::Paths solution;
  // Non-zero filling makes overlapping obstacles, which all wind the same way, cut as their union;
  // even-odd filling would leave doubly covered spots lit.
  clipper.Execute(ClipperLib::ctDifference, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return FromClipper(solution);
}

void BM_FanDifference_RawClipper(benchmark::State& state) {
  const eng::PathD fan = LightFan();
  const eng::PathsD obstacles = Obstacles();
  // Checked once, outside the timing. Comparing areas ignores the order in which each result lists
  // its paths and vertices. After SkipWithError the loop below runs no iterations.
  if (std::abs(eng::Area(RawDifference(fan, obstacles)) - eng::Area(eng::Difference({fan}, obstacles))) > 1e-9) {
    state.SkipWithError("the wrapper and the raw baseline disagree");
  }
  for (auto _ : state) {
    eng::PathsD lit = RawDifference(fan, obstacles);
    benchmark::DoNotOptimize(lit.data());
  }
}
BENCHMARK(BM_FanDifference_RawClipper);

// Clipper alone, on paths scaled beforehand: the floor for any wrapper.
void BM_FanDifference_RawClipperIntegerOnly(benchmark::State& state) {
  // Both conversions happen before the loop, so the gap to BM_FanDifference_RawClipper is the cost
  // of scaling in and out.
  const ClipperLib::Path fan = ToClipper(LightFan());
  const ClipperLib::Paths obstacles = ToClipper(Obstacles());
  for (auto _ : state) {
    // Built anew each iteration, as RawDifference does, so its setup and teardown are timed in
    // both.
    ClipperLib::Clipper clipper;
    clipper.AddPath(fan, ClipperLib::ptSubject, true);
    clipper.AddPaths(obstacles, ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctDifference, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    benchmark::DoNotOptimize(solution.data());
  }
}
BENCHMARK(BM_FanDifference_RawClipperIntegerOnly);

// ---------------------------------------------------------------- 1,500-vertex outline

void BM_Outline_ConvexPieces(benchmark::State& state) {
  const eng::PathsD outline{JaggedOutline()};
  std::size_t pieces = 0;
  for (auto _ : state) {
    auto result = eng::ConvexPieces(outline);
    pieces = result.size();
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_Outline_ConvexPieces);

void BM_Outline_Triangulate(benchmark::State& state) {
  const eng::PathsD outline{JaggedOutline()};
  for (auto _ : state) {
    auto triangles = eng::Triangulate(outline);
    benchmark::DoNotOptimize(triangles.data());
  }
}
BENCHMARK(BM_Outline_Triangulate);

struct RawTessState {
  // A deque, because push_back leaves earlier elements in place: GLU keeps the pointers RawCombine
  // hands out until the polygon ends, and a growing vector would invalidate them.
  std::deque<std::array<GLdouble, 3>> combined;
  std::vector<eng::Vector2> corners;
};

void RawBegin(GLenum, void*) {}
void RawEnd(void*) {}
// Empty but needed: with an edge flag callback registered, GLU emits only separate triangles,
// never fans or strips, so every three corners form one triangle.
void RawEdgeFlag(GLboolean, void*) {}
// The vertex is either an input point or one made by RawCombine; both are three doubles, of which
// z is dropped.
void RawVertex(void* vertex, void* data) {
  const auto* v = static_cast<const GLdouble*>(vertex);
  static_cast<RawTessState*>(data)->corners.push_back({static_cast<float>(v[0]), static_cast<float>(v[1])});
}
// GLU calls this where edges cross or vertices merge, and needs a vertex pointer back through the
// out parameter.
void RawCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
  auto& combined = static_cast<RawTessState*>(data)->combined;
  combined.push_back({coords[0], coords[1], coords[2]});
  *out = combined.back().data();
}

// The GLU tessellator driven directly: one tessellator, float triangles out, nothing else.
void BM_Outline_RawGluTriangles(benchmark::State& state) {
  const eng::PathD outline = JaggedOutline();
  std::vector<std::array<GLdouble, 3>> input;
  for (const eng::PointD& p : outline) input.push_back({p.x, p.y, 0.0});
  GLUtesselator* tess = gluNewTess();
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&RawBegin));
  gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&RawEnd));
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&RawEdgeFlag));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&RawVertex));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&RawCombine));
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  // A given normal spares GLU from working out the plane from the vertices.
  gluTessNormal(tess, 0.0, 0.0, 1.0);
  for (auto _ : state) {
    RawTessState raw;
    // The address of raw reaches each _DATA callback as its last argument. Triangles may come out
    // as late as gluTessEndPolygon, so raw and input must stay alive and unmoved until then.
    gluTessBeginPolygon(tess, &raw);
    gluTessBeginContour(tess);
    // The first pointer is the position GLU reads, the second the one it passes back to RawVertex.
    for (auto& v : input) gluTessVertex(tess, v.data(), v.data());
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
    benchmark::DoNotOptimize(raw.corners.data());
  }
  gluDeleteTess(tess);
}
BENCHMARK(BM_Outline_RawGluTriangles);

}  // namespace

BENCHMARK_MAIN();
