#pragma once
// Linear RGBA color with float channels, nominally in [0, 1] (not clamped: blends may overshoot).
#include <iosfwd>
#include <string>

#include "engine/core/math/text_formatter.h"

namespace eng {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  // The warm yellow (235/255 green, 4/255 blue) game palettes are tuned against, not pure (1, 1, 0).
  static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

  // t clamped to [0, 1].
  static Color Lerp(Color from, Color to, float t);

  bool ExactlyEquals(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  // "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)", independent of locale.
  std::string ToString() const;

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend constexpr Color operator*(float s, Color c) { return c * s; }
  // Approximate like the vectors: squared distance of the four channels below 1e-10.
  friend constexpr bool operator==(Color x, Color y) {
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
  }
  friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }
};

std::ostream& operator<<(std::ostream& os, const Color& c);

}  // namespace eng

template <>
struct fmt::formatter<eng::Color> : eng::ToStringFormatter<eng::Color> {};
