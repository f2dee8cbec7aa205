/*
 * Blends colors channel by channel, alpha included, and formats them as text, with the stream
 * operator printing through ToString.
 */
#include "engine/core/math/color.h"

#include <ostream>

#include "engine/core/math/mathf.h"

namespace eng {

Color Color::Lerp(Color from, Color to, float t) {
  // Keeps the blend between its ends: t = 1.5 gives `to`.
  t = Mathf::Clamp01(t);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

std::string Color::ToString() const { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a); }

std::ostream& operator<<(std::ostream& os, const Color& c) { return os << c.ToString(); }

}  // namespace eng
