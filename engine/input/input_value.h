#pragma once
// The value a control or an action holds: a scalar (buttons, axes) or a 2D vector (sticks, dpads, positions).
#include <string>

#include "engine/core/math/vector2.h"

namespace eng {

struct InputValue {
  // 0 when the holder has no fixed shape yet (an action that expects any control and was never actuated).
  int dimension = 0;
  float x = 0.0f;
  float y = 0.0f;

  static InputValue Scalar(float value) { return {1, value, 0.0f}; }
  static InputValue Vector(Vector2 value) { return {2, value.x, value.y}; }
  static InputValue Zero(int dimension) { return {dimension, 0.0f, 0.0f}; }

  float magnitude() const;
  bool isZero() const { return x == 0.0f && y == 0.0f; }

  // Throws std::invalid_argument when the value has the other shape; a shapeless value reads as zero.
  float AsFloat() const;
  Vector2 AsVector2() const;

  std::string ToString() const;

  // Exact: actions notify on any change, however small.
  friend bool operator==(const InputValue&, const InputValue&) = default;
};

}  // namespace eng
