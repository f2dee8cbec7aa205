#pragma once
// Building UI objects from code: an active object with a RectTransform under a parent rectangle (local placement;
// a root object without one).
#include <string>

#include "engine/ui/rect_transform.h"

namespace eng {

RectTransform* CreateUIObject(std::string name, RectTransform* parent = nullptr);

}  // namespace eng
