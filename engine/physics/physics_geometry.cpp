/*
 * Widens float paths to double, has the geometry service unite or split them, and returns float
 * paths. When its header cannot be found at compile time, stubs with the same signatures return
 * empty results, so callers need no conditional code of their own.
 */
#include "engine/physics/physics_geometry.h"

#include "engine/core/log.h"

#if __has_include("engine/geometry/geometry.h")
#include "engine/geometry/geometry.h"
#define LUMENFOLD_HAS_GEOMETRY 1
#else
#define LUMENFOLD_HAS_GEOMETRY 0
#endif

namespace eng::physics_geometry {

#if LUMENFOLD_HAS_GEOMETRY

namespace {

constexpr int kMaxPieceVertices = 8;
constexpr double kMinPieceArea = 1e-4;

PathsD ToPathsD(const Paths& paths) {
  PathsD out;
  out.reserve(paths.size());
  for (const auto& path : paths) {
    PathD d;
    d.reserve(path.size());
    for (const Vector2& p : path) d.push_back(PointD{p.x, p.y});
    out.push_back(std::move(d));
  }
  return out;
}

}  // namespace

bool Available() { return true; }

Paths SolidPieces(const Paths& paths) {
  return ConvexPieces(ToPathsD(paths), kMaxPieceVertices, kMinPieceArea, FillRule::NonZero);
}

Paths UnionOutline(const Paths& paths) {
  Paths out;
  // The union runs in double precision, and its points are narrowed to float once, on the way out.
  for (const PathD& path : Union(ToPathsD(paths), FillRule::NonZero)) {
    std::vector<Vector2> loop;
    loop.reserve(path.size());
    for (const PointD& p : path) loop.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    out.push_back(std::move(loop));
  }
  return out;
}

#else

namespace {
void ReportMissing() {
  // One flag serves both stubs for the whole process, so a scene full of polygon colliders logs a
  // single line.
  static bool reported = false;
  if (reported) return;
  reported = true;
  Log::Error("The geometry service is not built in: polygon and outline colliders have no shape");
}
}  // namespace

bool Available() { return false; }

Paths SolidPieces(const Paths&) {
  ReportMissing();
  return {};
}

Paths UnionOutline(const Paths&) {
  ReportMissing();
  return {};
}

#endif

}  // namespace eng::physics_geometry
