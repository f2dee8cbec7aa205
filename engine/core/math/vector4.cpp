/*
 * Supplies the 4D vector's length, checked component access, clamped blending and two-decimal
 * text. Streaming reuses ToString, so both outputs match.
 */
#include "engine/core/math/vector4.h"

#include <cmath>
#include <ostream>

#include "engine/core/math/index_error.h"
#include "engine/core/math/mathf.h"

namespace eng {

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

float& Vector4::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: ThrowComponentIndex("Vector4", index, 3);
  }
}

// Returns a copy, so components of a const vector can be read but not assigned.
float Vector4::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: ThrowComponentIndex("Vector4", index, 3);
  }
}

std::string Vector4::ToString() const {
  return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w);
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
  // Clamping first rules out extrapolation: t = 1.5 acts as 1 and t = -0.2 as 0.
  t = Mathf::Clamp01(t);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

std::ostream& operator<<(std::ostream& os, const Vector4& v) { return os << v.ToString(); }

}  // namespace eng
