/*
 * Runs the overridable hook first, then the callback if one is set.
 */
#include "ui/screen/ui_controller.h"

namespace GameLib {

void UIController::UIInstansiated() {
  OnUIInstansiated();
  if (OnUILoad) OnUILoad();
}

void UIController::UIDestroied() {
  OnUIDestroied();
  if (OnUIRelease) OnUIRelease();
}

}  // namespace GameLib
