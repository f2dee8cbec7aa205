/*
 * Looks the camera up afresh on each call, so callers need not notice when the canvas appears.
 */
#include "ui/drag_insert/ui_camera.h"

#include "ui/manager/ui_canvas.h"
#include "ui/manager/ui_manager.h"

namespace GameLib::UI {

eng::Camera* CurrentUICamera() {
  UIManager* manager = UIManager::Instance();
  return manager->UICanvas ? manager->UICamera() : nullptr;
}

}  // namespace GameLib::UI
