#include "ui/widget/rect_float_ui.h"

#include "engine/ui/rect_transform.h"
#include "ui/ui_util.h"

namespace GameLib::UI {

void RectFloatUI::SetRect(eng::RectTransform& targetRect, eng::Vector2 overridePivot, eng::Vector2 overrideAxis) {
  eng::RectTransform* own = GetComponent<eng::RectTransform>();
  if (!own) return;
  UIUtil::SetNearPos(targetRect, *own, overridePivot, overrideAxis, true);
}

}  // namespace GameLib::UI
