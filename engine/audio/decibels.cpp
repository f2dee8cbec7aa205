#include "engine/audio/decibels.h"

#include <cmath>

namespace eng {

float DecibelsToGain(float decibels) {
  if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN is silent too
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace eng
