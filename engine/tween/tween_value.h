#pragma once
// The value a tween animation drives, whatever its property: up to four floats. A float property uses x; a
// position uses x, y and z; a colour uses x, y, z and w as r, g, b and a.
#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"

namespace eng {

struct TweenValue {
  Vector4 value;

  static TweenValue Of(float x) { return {Vector4(x, 0.0f, 0.0f, 0.0f)}; }
  static TweenValue Of(const Vector3& v) { return {Vector4(v, 0.0f)}; }
  static TweenValue Of(const Color& c) { return {Vector4(c.r, c.g, c.b, c.a)}; }

  float AsFloat() const { return value.x; }
  Vector3 AsVector3() const { return value.xyz(); }
  Color AsColor() const { return {value.x, value.y, value.z, value.w}; }

  // Without clamping: eases such as OutBack overshoot.
  static TweenValue Lerp(const TweenValue& from, const TweenValue& to, float progress) {
    return {from.value + (to.value - from.value) * progress};
  }
};

}  // namespace eng
