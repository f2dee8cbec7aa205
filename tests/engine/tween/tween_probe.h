#pragma once
// A component with an alpha and a colour that tweens can drive, standing in for the UI toolkit's images.
#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/tween/tween_target.h"

namespace tweentest {

class Fader : public eng::Behaviour, public eng::ITweenTarget {
 public:
  template <class V>
  void Visit(V& v) {
    v("alpha", alpha);
  }

  float alpha = 0.3f;
  eng::Color color = eng::Color::white();

  bool HasTweenProperty(eng::TweenProperty property) const override {
    return property == eng::TweenProperty::Alpha || property == eng::TweenProperty::Color;
  }
  eng::TweenValue GetTweenValue(eng::TweenProperty property) const override {
    return property == eng::TweenProperty::Alpha ? eng::TweenValue::Of(alpha) : eng::TweenValue::Of(color);
  }
  void SetTweenValue(eng::TweenProperty property, const eng::TweenValue& value) override {
    if (property == eng::TweenProperty::Alpha) {
      alpha = value.AsFloat();
    } else {
      color = value.AsColor();
    }
  }
};

}  // namespace tweentest
