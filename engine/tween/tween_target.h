#pragma once
// What a tween animation can drive. Transforms are driven by the tween animation itself; any other component
// offers its properties by implementing ITweenTarget (an image its colour and alpha, a canvas group its alpha), so
// the tween service needs to know nothing of the components it animates.
#include "engine/tween/tween_value.h"

namespace eng {

enum class TweenProperty {
  Alpha,          // float
  Color,          // colour
  Position,       // the world position of the target's transform
  LocalPosition,  // the local position of the target's transform
};

class ITweenTarget {
 public:
  virtual ~ITweenTarget() = default;

  // Whether this target has the property; only properties it has are read or written.
  virtual bool HasTweenProperty(TweenProperty property) const = 0;
  virtual TweenValue GetTweenValue(TweenProperty property) const = 0;
  virtual void SetTweenValue(TweenProperty property, const TweenValue& value) = 0;
};

}  // namespace eng
