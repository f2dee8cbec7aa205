#include "engine/geometry/tessellator.h"

#include <GL/glu.h>

#include <cmath>
#include <deque>
#include <exception>
#include <memory>

#include "engine/core/log.h"
#include "engine/geometry/path_validation.h"

namespace eng::geometry_detail {
namespace {

struct TessVertex {
  GLdouble coords[3];  // what GLU sees: the point in the turned frame
  PointD point;        // the point itself
  int index;
};

// GLU's sweep slows down by an order of magnitude on outlines whose vertices line up with its sweep axis (the
// axis-aligned steps of tile outlines), so it works in a frame turned by a small odd angle. Triangles are made of
// the input's own vertices, reported by index; only points GLU creates where edges cross are turned back.
constexpr double kTurn = 0.0012345;
const double kTurnCos = std::cos(kTurn);
const double kTurnSin = std::sin(kTurn);

PointD Turned(double x, double y) { return {x * kTurnCos - y * kTurnSin, x * kTurnSin + y * kTurnCos}; }
PointD TurnedBack(double x, double y) { return {x * kTurnCos + y * kTurnSin, -x * kTurnSin + y * kTurnCos}; }

// One call's state, reached from GLU's callbacks through the polygon data pointer. Callbacks run inside C code,
// so they never let an exception escape.
struct CallState {
  // A deque: vertices made by the combine callback must keep their address until gluTessEndPolygon returns.
  std::deque<TessVertex> vertices;
  std::vector<int>* corners = nullptr;
  GLenum error = 0;
  bool outOfMemory = false;

  TessVertex* Add(PointD point, PointD turned) {
    const int index = static_cast<int>(vertices.size());
    return &vertices.emplace_back(TessVertex{{turned.x, turned.y, 0.0}, point, index});
  }
};

void BeginCallback(GLenum, void*) {}
void EndCallback(void*) {}
// Registering an edge-flag callback makes GLU emit independent triangles only (no fans or strips).
void EdgeFlagCallback(GLboolean, void*) {}

void VertexCallback(void* vertexData, void* polygonData) {
  auto& state = *static_cast<CallState*>(polygonData);
  try {
    state.corners->push_back(static_cast<TessVertex*>(vertexData)->index);
  } catch (...) {
    state.outOfMemory = true;
  }
}

void CombineCallback(GLdouble coords[3], void* vertexData[4], GLfloat[4], void** outData, void* polygonData) {
  auto& state = *static_cast<CallState*>(polygonData);
  try {
    *outData = state.Add(TurnedBack(coords[0], coords[1]), {coords[0], coords[1]});
  } catch (...) {
    state.outOfMemory = true;
    *outData = vertexData[0];
  }
}

void ErrorCallback(GLenum error, void* polygonData) {
  auto& state = *static_cast<CallState*>(polygonData);
  if (state.error == 0) state.error = error;
}

struct TessDeleter {
  void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

// Reused per thread: creating a tessellator per frame would allocate for nothing.
GLUtesselator* ThreadTessellator() {
  thread_local std::unique_ptr<GLUtesselator, TessDeleter> tess = [] {
    std::unique_ptr<GLUtesselator, TessDeleter> created(gluNewTess());
    if (GLUtesselator* t = created.get()) {
      gluTessCallback(t, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&BeginCallback));
      gluTessCallback(t, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&EndCallback));
      gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&EdgeFlagCallback));
      gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&VertexCallback));
      gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&CombineCallback));
      gluTessCallback(t, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&ErrorCallback));
      gluTessProperty(t, GLU_TESS_BOUNDARY_ONLY, GL_FALSE);
      // With the normal fixed, counter-clockwise contours wind +1, which the Positive and Negative rules rely on.
      gluTessNormal(t, 0.0, 0.0, 1.0);
    }
    return created;
  }();
  return tess.get();
}

GLdouble ToGlu(FillRule rule) {
  switch (rule) {
    case FillRule::EvenOdd: return GLU_TESS_WINDING_ODD;
    case FillRule::NonZero: return GLU_TESS_WINDING_NONZERO;
    case FillRule::Positive: return GLU_TESS_WINDING_POSITIVE;
    case FillRule::Negative: return GLU_TESS_WINDING_NEGATIVE;
  }
  return GLU_TESS_WINDING_NONZERO;
}

double TwiceArea(PointD a, PointD b, PointD c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); }

void OrientTriangles(Tessellation& out) {
  for (std::size_t t = 0; t + 2 < out.corners.size(); t += 3) {
    const PointD& a = out.vertices[out.corners[t]];
    if (TwiceArea(a, out.vertices[out.corners[t + 1]], out.vertices[out.corners[t + 2]]) < 0.0) {
      std::swap(out.corners[t + 1], out.corners[t + 2]);
    }
  }
}

}  // namespace

bool Tessellate(const PathsD& paths, FillRule rule, double limit, std::string_view operation, Tessellation& out) {
  out.vertices.clear();
  out.corners.clear();
  CallState state;
  state.corners = &out.corners;
  try {
    RangeReport report(operation, limit);
    // Stage every input vertex before gluTessBeginPolygon, so nothing can throw between begin and end.
    std::vector<std::pair<std::size_t, std::size_t>> contours;  // first vertex, count
    for (const PathD& path : paths) {
      if (!report.Accept(path)) continue;
      contours.emplace_back(state.vertices.size(), path.size());
      for (const PointD& p : path) state.Add(p, Turned(p.x, p.y));
    }
    if (contours.empty()) return true;

    GLUtesselator* tess = ThreadTessellator();
    if (tess == nullptr) {
      Log::ErrorF("{}: could not create a GLU tessellator", operation);
      return false;
    }
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, ToGlu(rule));
    out.corners.reserve(state.vertices.size() * 3);
    gluTessBeginPolygon(tess, &state);
    for (const auto& [first, count] : contours) {
      gluTessBeginContour(tess);
      for (std::size_t i = first; i < first + count; ++i) gluTessVertex(tess, state.vertices[i].coords, &state.vertices[i]);
      gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);

    if (state.error != 0 || state.outOfMemory || out.corners.size() % 3 != 0) {
      const GLubyte* text = state.error != 0 ? gluErrorString(state.error) : nullptr;
      Log::ErrorF("{}: GLU tessellator failed ({})", operation,
                  text != nullptr ? reinterpret_cast<const char*>(text) : "out of memory");
      out.corners.clear();
      return false;
    }
    out.vertices.reserve(state.vertices.size());
    for (const TessVertex& v : state.vertices) out.vertices.push_back(v.point);
    OrientTriangles(out);
    return true;
  } catch (const std::exception& error) {
    Log::ErrorF("{}: {}", operation, error.what());
    out.vertices.clear();
    out.corners.clear();
    return false;
  }
}

}  // namespace eng::geometry_detail
