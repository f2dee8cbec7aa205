#pragma once
// The program's one random stream (Mersenne Twister). The draws are built from raw 32-bit outputs
// instead of std distributions, whose results differ between standard libraries.
#include <cstdint>

namespace eng {

struct Random {
  // Uniform in [min, max); min when they are equal; in (max, min] when max < min.
  static int Range(int min, int max);
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  static float value();

  static void InitState(uint32_t seed);
  // Reseeds with a fixed seed so a test sees the same sequence every run.
  static void ResetForTests();

  // The pieces value() and Range(float, float) are made of, exposed so their exact ends can be checked.
  // Maps 24 bits (0 .. 2^24 - 1) onto [0, 1]: 0 -> 0, 2^24 - 1 -> 1.
  static float UnitFrom24Bits(uint32_t bits);
  // min + (max - min) t, exactly min at t = 0 and exactly max at t = 1, never outside the two.
  static float Interpolate(float min, float max, float t);
};

}  // namespace eng
