#pragma once
// Opens a choice dialog and waits for it: a routine that a step sequence or an engine routine yields. Its first
// advance loads the dialog's template (the ChoiceUI row of the screen table) to put it under the canvas's
// FreeParent; it stays busy until a button is chosen or End is called.
//
// End may come before the template has loaded: the routine ends at once and the load, when it completes, is
// released without making the dialog. A load that fails, or a template without a ChoiceUI, is logged and ends it.
#include <cstdint>
#include <memory>

#include "engine/core/routine.h"
#include "engine/scene/asset_handle.h"
#include "engine/scene/prefab_asset.h"
#include "engine/ui/rect_transform.h"
#include "ui/widget/choice_tip_info.h"
#include "ui/widget/choice_ui.h"

namespace GameLib::UI {

class ChoiceTipCtrl final : public eng::IRoutine {
 public:
  enum class State : std::int32_t { None = 0, Active = 1, End = 2 };

  explicit ChoiceTipCtrl(ChoiceTipInfo info);
  ~ChoiceTipCtrl() override;
  ChoiceTipCtrl(const ChoiceTipCtrl&) = delete;
  ChoiceTipCtrl& operator=(const ChoiceTipCtrl&) = delete;

  bool MoveNext() override;
  const eng::YieldValue& Current() const override { return current_; }
  void Reset() override {}

  void LoadUI();
  // Ends the routine, destroys the dialog when it exists and releases the template.
  void End();

  State state = State::None;
  ChoiceTipInfo info;
  eng::Ref<ChoiceUI> ui;
  eng::AssetHandle<eng::PrefabAsset> handle;

 private:
  void OnLoaded();

  eng::Ref<eng::RectTransform> parent_;
  eng::YieldValue current_;
  // Lets a load completing after this routine is gone find nothing to call.
  std::shared_ptr<ChoiceTipCtrl*> self_;
};

}  // namespace GameLib::UI
