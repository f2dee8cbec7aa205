/*
 * Fills the level page from two sources: the level table gives the number of levels, the saved
 * archive gives the unlock and the level whose page opens. OnUILoad sets maxLevel and
 * currentUnlock before it calls SetPage, because the rebuilt buttons and arrows depend on both.
 * Next and Previous also go through SetPage and use the arrow state it left as their bounds check.
 */
#include "flow/screens/hall_ui.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "ClientArchive.pb.h"
#include "data/archive/archive_manager.h"
#include "data/config/tables_module.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "flow/level/level_stage_director.h"
#include "ui/widget/serialized_data.h"
#include "util/game_util.h"

namespace UI {

using GameLib::UI::ButtonElement;

namespace {

// The level count as the largest level number plus one; 64-bit so that the largest number does not overflow.
std::int64_t CountLevels() {
  const cfg::Tables* tables = GameLib::TablesModule::Tables();
  // Without tables the count is 0, which leads to an empty page 0 with both arrows hidden.
  if (!tables) return 0;
  std::int64_t count = 0;
  for (const cfg::LevelConfig& row : tables->LevelConfigs().DataList()) {
    // Rows sharing a level number count once, so rows for levels 0, 0, 1 and 2 give 3.
    count = std::max(count, static_cast<std::int64_t>(row.Level) + 1);
  }
  return count;
}

std::int32_t Clamp32(std::int64_t value) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void HallUI::OnUILoad() {
  maxLevel = Clamp32(CountLevels());
  auto archive = std::make_shared<ArchiveNs::LevelArchive>();
  ArchiveNs::ArchiveManager::LoadData(archive);
  currentUnlock = archive->unlocklevelindex();
  // A damaged or old save may name a level outside the table: open the nearest page that has levels.
  const std::int32_t lastPage = maxLevel > 0 ? (maxLevel - 1) / PerPage() : 0;
  // With 10 levels and 4 per page, lastPage is 9 / 4 = 2, so a saved level 25 (page 6) opens page
  // 2.
  SetPage(std::clamp(archive->currentlevelindex() / PerPage(), 0, lastPage));
}

void HallUI::SetPage(std::int32_t page) {
  currentPage = page;
  if (levelParent) GameLib::GameUtil::DestroyAllChildren(levelParent->transform(), false);
  // The product is taken in 64 bits so a large page size cannot overflow it. With 10 levels and 4
  // per page, page 2 covers 8 and 9 and hides the right arrow.
  const std::int64_t begin = static_cast<std::int64_t>(page) * PerPage();
  const std::int64_t end = std::min<std::int64_t>(maxLevel, begin + PerPage());
  for (std::int64_t i = begin; i < end; ++i) AddLevelButton(static_cast<std::int32_t>(i));
  if (left) left->gameObject()->SetActive(page > 0);
  if (right) right->gameObject()->SetActive(end < maxLevel);
}

void HallUI::AddLevelButton(std::int32_t levelIndex) {
  if (!levelTemplate || !levelParent) {
    eng::Log::Error("HallUI has no level template or level parent");
    return;
  }
  eng::GameObject* item = GameLib::GameUtil::Instantiate(levelTemplate.get(), levelParent->transform());
  item->SetActive(true);
  const auto* data = item->GetComponent<GameLib::UI::SerializedData>();
  ButtonElement* button = data ? data->Get<ButtonElement>("buttonElement") : nullptr;
  eng::Text* label = data ? data->Get<eng::Text>("levelText") : nullptr;
  if (label) label->text = std::to_string(levelIndex);
  if (!button) {
    eng::Log::ErrorF("level button {0} has no \"buttonElement\"", levelIndex);
    return;
  }
  // The unlock is inclusive: at 2, levels 0 to 2 can be pressed.
  button->SetInteractable(currentUnlock >= levelIndex);
  button->onButtonClick += eng::Delegate<ButtonElement*>(button, [levelIndex](ButtonElement*) { EnterLevel(levelIndex); });
}

void HallUI::Next() {
  if (right && right->isActiveAndEnabled()) SetPage(currentPage + 1);
}

void HallUI::Previous() {
  if (left && left->isActiveAndEnabled()) SetPage(currentPage - 1);
}

void HallUI::EnterLevel(std::int32_t levelIndex) { LevelNs::LevelStageDirector::EnterLevel(levelIndex); }

}  // namespace UI
