#include "ui/widget/choice_tip_ctrl.h"

#include "engine/core/log.h"
#include "engine/scene/asset_loader.h"
#include "engine/scene/instantiate.h"
#include "ui/manager/ui_manager.h"

namespace GameLib::UI {

ChoiceTipCtrl::ChoiceTipCtrl(ChoiceTipInfo info) : info(std::move(info)), self_(std::make_shared<ChoiceTipCtrl*>(this)) {}

ChoiceTipCtrl::~ChoiceTipCtrl() = default;

bool ChoiceTipCtrl::MoveNext() {
  if (state == State::None) LoadUI();
  return state != State::End;
}

void ChoiceTipCtrl::LoadUI() {
  state = State::Active;
  const cfg::UIConfig& row = UIManager::ConfigOf(UIType::ChoiceUI);
  parent_ = UIManager::Instance()->UICanvas->FreeParent();
  handle = eng::AssetLoader::LoadAssetAsync<eng::PrefabAsset>(row.Path);
  const std::weak_ptr<ChoiceTipCtrl*> self = self_;
  const eng::AssetHandle<eng::PrefabAsset> loading = handle;
  handle.Completed([self, loading](const eng::AssetHandle<eng::PrefabAsset>&) {
    const std::shared_ptr<ChoiceTipCtrl*> alive = self.lock();
    if (!alive) {
      eng::AssetLoader::Release(loading);
      return;
    }
    (*alive)->OnLoaded();
  });
}

void ChoiceTipCtrl::OnLoaded() {
  // Ended while loading: nothing to show.
  if (state == State::End) {
    eng::AssetLoader::Release(handle);
    return;
  }
  const eng::PrefabAsset* prefab = handle.Result();
  if (!prefab) {
    eng::Log::ErrorF("choice dialog did not load: {0}", handle.OperationException());
    End();
    return;
  }
  eng::GameObject* made = nullptr;
  try {
    made = eng::Instantiate(*prefab, parent_ ? parent_->transform() : nullptr);
  } catch (const std::exception& error) {
    eng::Log::ErrorF("choice dialog could not be made: {0}", error.what());
    End();
    return;
  }
  ui = made->GetComponent<ChoiceUI>();
  if (!ui) {
    eng::Log::ErrorF("no ChoiceUI on the choice dialog {0}", handle.address());
    eng::Destroy(made);
    End();
    return;
  }
  ui->Init(info);
  const std::weak_ptr<ChoiceTipCtrl*> self = self_;
  ui->onChoiceComplete += eng::Delegate<std::int32_t>(self_.get(), [self](std::int32_t) {
    if (const std::shared_ptr<ChoiceTipCtrl*> alive = self.lock()) (*alive)->End();
  });
}

void ChoiceTipCtrl::End() {
  state = State::End;
  if (ChoiceUI* shown = ui.get()) shown->Exit();
  // A load still running is released when it completes.
  if (handle.IsDone() && handle.IsValid()) eng::AssetLoader::Release(handle);
}

}  // namespace GameLib::UI
