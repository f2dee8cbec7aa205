#pragma once
// The player's tuning values. Curves, colours and the damping ranges have no code default: the scene sets them (a
// curve inline or by the address of a curve asset).
#include "engine/core/curve_field.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"

struct PlayerControllerAttributeConfig {
  // Force per unit of horizontal input on the ground.
  float walkForce = 5.0f;
  // Damping force at the low (x) and high (y) end of the speed range, and the speeds (x, y) it is interpolated
  // between.
  eng::Vector2 speedDampingPowerRange;
  eng::Vector2 speedDampingSpeedRange;
  // Upward speed factor over the normalised jump time.
  eng::CurveField jumpSpeedCurve;
  float jumpMaxSpeed = 8.0f;
  float jumpUpDuration = 1.5f;
  float airHorizontalForce = 8.0f;
  // Horizontal speed below which air force is applied.
  float airHorizontalMaxV = 5.0f;
  float airOverSpeedDampForce = 5.0f;
  // Downward speed up to which the fall force is applied.
  float fallMaxSpeed = 14.0f;
  float fallForce = 20.0f;
  float climbForce = 4.0f;
  // Seconds a buffered jump or dash request stays valid.
  float inputCacheTime = 0.15f;
  // Speed factor over the normalised dash time.
  eng::CurveField dashSpeedCurve;
  float dashSpeed = 16.0f;
  float dashDuration = 1.0f;
  // Seconds of dash left after a rebound.
  float dashReboundTime = 0.4f;
  // Degrees per second of light aiming at full vertical input.
  float speedAngularV = 60.0f;
  // Gravity scale of the body while gravity is on.
  float gravityMultipler = 2.0f;
  // Trail start colour with and without a dash charge.
  eng::Color canDashColor;
  eng::Color noDashColor;

  template <class V>
  void Visit(V& v) {
    v("walkForce", walkForce);
    v("speedDampingPowerRange", speedDampingPowerRange);
    v("speedDampingSpeedRange", speedDampingSpeedRange);
    v("jumpSpeedCurve", jumpSpeedCurve);
    v("jumpMaxSpeed", jumpMaxSpeed);
    v("jumpUpDuration", jumpUpDuration);
    v("airHorizontalForce", airHorizontalForce);
    v("airHorizontalMaxV", airHorizontalMaxV);
    v("airOverSpeedDampForce", airOverSpeedDampForce);
    v("fallMaxSpeed", fallMaxSpeed);
    v("fallForce", fallForce);
    v("climbForce", climbForce);
    v("inputCacheTime", inputCacheTime);
    v("dashSpeedCurve", dashSpeedCurve);
    v("dashSpeed", dashSpeed);
    v("dashDuration", dashDuration);
    v("dashReboundTime", dashReboundTime);
    v("speedAngularV", speedAngularV);
    v("gravityMultipler", gravityMultipler);
    v("canDashColor", canDashColor);
    v("noDashColor", noDashColor);
  }
};
