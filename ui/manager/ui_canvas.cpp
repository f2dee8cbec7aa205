/*
 * Keeps the stored UI camera and the canvas's world camera the same.
 */
#include "ui/manager/ui_canvas.h"

namespace GameLib::UI {

void UICanvas::SetUICamera(eng::Camera* camera) {
  uiCamera = camera;
  if (canvas) canvas->worldCamera = camera;
}

}  // namespace GameLib::UI
