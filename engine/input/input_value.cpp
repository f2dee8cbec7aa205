/*
 * Reads, measures and prints input values, with a shape check guarding the typed reads.
 */
#include "engine/input/input_value.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace eng {
namespace {
const char* ShapeName(int dimension) {
  switch (dimension) {
    case 1: return "float";
    case 2: return "Vector2";
    case 3: return "Vector3";
    case 4: return "Quaternion";
    default: return "nothing";
  }
}

// Dimension 0 passes as any shape, so an action that was never actuated reads as zero; a 2D value
// read as a float throws.
void RequireShape(const InputValue& value, int dimension) {
  if (value.dimension != 0 && value.dimension != dimension) {
    throw std::invalid_argument(fmt::format("cannot read a {} input value as {}", ShapeName(value.dimension),
                                            ShapeName(dimension)));
  }
}
}  // namespace

// A vector (0.6, 0.8) gives 1; a scalar -0.5 gives 0.5, losing its sign.
float InputValue::magnitude() const { return dimension == 2 ? std::hypot(x, y) : std::fabs(x); }

float InputValue::AsFloat() const {
  RequireShape(*this, 1);
  return x;
}

Vector2 InputValue::AsVector2() const {
  RequireShape(*this, 2);
  return {x, y};
}

std::string InputValue::ToString() const {
  if (dimension == 2) return Vector2(x, y).ToString();
  return fmt::format("{:.2f}", x);
}

}  // namespace eng
