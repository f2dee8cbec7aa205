#pragma once
// The controller of one screen kind. The UI manager makes one per UIType on first demand and keeps it for the whole
// run, so it outlives the screens of its kind and is handed to each of them in turn. The hooks are the framework's
// extension points.
#include <functional>

#include "data/config/ui_type.h"
#include "engine/core/object.h"
#include "ui/manager/ui_base_abstract.h"
#include "ui/screen/i_ui_controller.h"

namespace GameLib {

class UIController : public IUIController {
 public:
  UIController() = default;
  ~UIController() override = default;
  UIController(const UIController&) = delete;
  UIController& operator=(const UIController&) = delete;

  // Set by UIManager::GenController.
  UIType uiType = UIType::None;
  // Called after the matching hook when set.
  std::function<void()> OnUILoad;
  std::function<void()> OnUIRelease;

  void SetUIRef(UI::UIBaseAbstract* uIBase) { ui_ = uIBase; }

  virtual void OnUIInstansiated() {}
  virtual void OnUIDestroied() {}
  // Once, when the UI manager creates the controller.
  virtual void OnLoad() {}
  // When the UI manager unloads.
  virtual void OnRelease() {}

 protected:
  // The screen given to SetUIRef; null when none was given or it is destroyed since.
  UI::UIBaseAbstract* ui() const { return ui_.get(); }

 private:
  // Reached through IUIController only, as the screen processes call them.
  void UIInstansiated() override;
  void UIDestroied() override;

  eng::Ref<UI::UIBaseAbstract> ui_;
};

}  // namespace GameLib
