#pragma once
// Shapes and checks shared by the geometry tests.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/geometry/path.h"
#include "engine/geometry/triangulate.h"

namespace test {

// Counter-clockwise axis-aligned rectangle.
inline eng::PathD Rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

inline eng::PathD Reversed(eng::PathD path) { return {path.rbegin(), path.rend()}; }

// Counter-clockwise regular polygon.
inline eng::PathD Circle(double cx, double cy, double radius, int points) {
  eng::PathD path;
  for (int i = 0; i < points; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / points;
    path.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  return path;
}

// A 10 x 10 square with a clockwise 6 x 6 hole: area 64.
inline eng::PathsD Ring() { return {Rect(0, 0, 10, 10), Reversed(Rect(2, 2, 8, 8))}; }

// Crosses itself at (1, 1): the left lobe winds +1, the right lobe -1; each has area 1.
inline eng::PathD BowTie() { return {{0, 0}, {2, 2}, {2, 0}, {0, 2}}; }

// The top of a tile strip: a flat bottom and a jagged top of `teeth` steps, counter-clockwise.
inline eng::PathD JaggedOutline(int teeth) {
  eng::PathD path{{0, 0}, {teeth * 0.5, 0}};
  for (int i = teeth; i > 0; --i) {
    const double high = 1.0 + 0.25 * ((i * 7) % 5);
    path.push_back({i * 0.5, high});
    path.push_back({i * 0.5 - 0.25, high + 0.5});
  }
  return path;
}

inline double TriangleArea(const eng::Triangle& t) {
  return 0.5 * ((double{t.b.x} - t.a.x) * (double{t.c.y} - t.a.y) - (double{t.c.x} - t.a.x) * (double{t.b.y} - t.a.y));
}

inline double FloatArea(const std::vector<eng::Vector2>& piece) {
  double twice = 0.0;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const eng::Vector2 a = piece[i], b = piece[(i + 1) % piece.size()];
    twice += double{a.x} * b.y - double{b.x} * a.y;
  }
  return twice * 0.5;
}

// Strictly inside a counter-clockwise convex polygon (or triangle).
inline bool StrictlyInside(const std::vector<eng::Vector2>& convex, eng::PointD p) {
  for (std::size_t i = 0; i < convex.size(); ++i) {
    const eng::Vector2 a = convex[i], b = convex[(i + 1) % convex.size()];
    if ((double{b.x} - a.x) * (p.y - a.y) - (p.x - a.x) * (double{b.y} - a.y) <= 0.0) return false;
  }
  return true;
}

// Captures error records for the duration of a test.
class ErrorCapture {
 public:
  ErrorCapture() {
    eng::Log::SetEcho(false);
    eng::Log::SetSink([this](const eng::LogRecord& record) {
      if (record.level == eng::LogLevel::Error) errors.push_back(record.message);
    });
  }
  ~ErrorCapture() {
    eng::Log::SetSink({});
    eng::Log::SetEcho(true);
  }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  std::vector<std::string> errors;
};

}  // namespace test
