/*
 * Renders a rectangle as fixed two-decimal text, and streams it through that same string.
 */
#include "engine/core/math/rect.h"

#include <ostream>

namespace eng {

std::string Rect::ToString() const {
  return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

std::ostream& operator<<(std::ostream& os, const Rect& r) { return os << r.ToString(); }

}  // namespace eng
