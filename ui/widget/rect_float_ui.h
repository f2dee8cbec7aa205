#pragma once
// A floating rectangle (a tip, a popup) that places itself beside a target rectangle and stays on screen.
#include "engine/core/component.h"
#include "engine/core/math/vector2.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace GameLib::UI {

class RectFloatUI : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}

  // UIUtil::SetNearPos with this rectangle as the sub rectangle, laid out first.
  void SetRect(eng::RectTransform& targetRect, eng::Vector2 overridePivot = {}, eng::Vector2 overrideAxis = {});
};

}  // namespace GameLib::UI
