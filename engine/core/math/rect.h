#pragma once
// Axis-aligned rectangle from a corner (x, y) and a size; y grows upwards like world space.
#include <iosfwd>
#include <string>

#include "engine/core/math/text_formatter.h"
#include "engine/core/math/vector2.h"

namespace eng {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

  // Min edges inside, max edges outside, so rects that tile the plane never both claim a point.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // True only when the interiors intersect: touching edges do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  // "(x:x.xx, y:y.yy, width:w.ww, height:h.hh)", independent of locale.
  std::string ToString() const;

  friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace eng

template <>
struct fmt::formatter<eng::Rect> : eng::ToStringFormatter<eng::Rect> {};
