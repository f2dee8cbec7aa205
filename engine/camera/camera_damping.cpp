#include "engine/camera/camera_damping.h"

#include <cmath>

namespace eng {

float DampedFraction(float dampTime, float deltaTime) {
  if (!(dampTime > 0.0f) || deltaTime < 0.0f) return 1.0f;
  // ln(100): after dampTime seconds 1% of the distance is left.
  constexpr float kLogResidual = 4.60517019f;
  return 1.0f - std::exp(-kLogResidual * deltaTime / dampTime);
}

}  // namespace eng
