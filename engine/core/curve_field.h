#pragma once
// A curve as a scene field holds it: keys written inline, or the keys of a shared curve asset named by catalog
// address. The address is kept so that dumping a scene writes it back instead of a copy of the keys.
#include <string>
#include <utility>

#include "engine/core/animation_curve.h"

namespace eng {

class CurveField {
 public:
  CurveField() = default;
  // Inline keys.
  CurveField(AnimationCurve curve) : curve_(std::move(curve)) {}
  CurveField(AnimationCurve curve, std::string address) : curve_(std::move(curve)), address_(std::move(address)) {}

  float Evaluate(float time) const { return curve_.Evaluate(time); }
  int length() const { return curve_.length(); }
  const AnimationCurve& curve() const { return curve_; }
  // Empty for inline keys.
  const std::string& address() const { return address_; }

 private:
  AnimationCurve curve_;
  std::string address_;
};

}  // namespace eng
