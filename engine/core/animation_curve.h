#pragma once
// A curve through keyframes: cubic Hermite between neighbouring keys, held flat outside them.
#include <vector>

namespace eng {

// Tangents are slopes (value per second). An infinite tangent on either side of a segment makes it
// a step: the segment holds its left key's value.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Keys sorted by time. Keys that share a time make a jump: the later one applies from that time on.
  std::vector<Keyframe> keys;

  // No keys: 0. Before the first key its value, from the last key on its value.
  float Evaluate(float time) const;

  // Inserts after any key with the same time, keeping the order; returns the key's index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value);

  // The number of keys.
  int length() const { return static_cast<int>(keys.size()); }

  // Two keys; equal times give a jump at that time instead of a division by zero.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // Flat tangents at both ends: slow out of the first key, slow into the second.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
};

}  // namespace eng
