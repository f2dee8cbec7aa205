/*
 * Tests floats and vectors for nearness. The vector overloads apply the float test to each
 * component, so the tolerance bounds a box, not a distance.
 */
#include "util/extensions.h"

namespace GameLib {
namespace {

float Tolerance(float mistake) { return mistake < 0.0f ? eng::Mathf::Epsilon : mistake; }

}  // namespace

bool Extensions::IsClose(float value1, float value2, float mistake) {
  // The bound is inclusive, so a mistake of 0 still accepts equal values.
  return eng::Mathf::Abs(value1 - value2) <= Tolerance(mistake);
}

bool Extensions::IsClose(eng::Vector2 value1, eng::Vector2 value2, float mistake) {
  return IsClose(value1.x, value2.x, mistake) && IsClose(value1.y, value2.y, mistake);
}

bool Extensions::IsClose(eng::Vector3 value1, eng::Vector3 value2, float mistake) {
  return IsClose(value1.x, value2.x, mistake) && IsClose(value1.y, value2.y, mistake) &&
         IsClose(value1.z, value2.z, mistake);
}

}  // namespace GameLib
