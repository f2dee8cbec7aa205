#pragma once
// Double-precision polygon paths shared by the boolean, measuring and triangulation services.
#include <vector>

namespace eng {

struct PointD {
  double x = 0;
  double y = 0;

  friend bool operator==(const PointD&, const PointD&) = default;
};

using PathD = std::vector<PointD>;
using PathsD = std::vector<PathD>;

enum class ClipType { Intersection, Union, Difference, Xor };

// Which regions count as filled, from the winding number of a point (counter-clockwise contributes +1).
enum class FillRule { EvenOdd, NonZero, Positive, Negative };

}  // namespace eng
