#pragma once
// The level-select hall: one button per level of the current page, made from a template, interactable up to the
// saved unlock, and arrows to the neighbouring pages.
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "ui/screen/ui_main_stack_base.h"
#include "ui/widget/button_element.h"

namespace UI {

class HallUI : public GameLib::UI::UIMainStackBase<> {
 public:
  template <class V>
  void Visit(V& v) {
    UIMainStackBase::Visit(v);
    v("left", left);
    v("right", right);
    v("levelParent", levelParent);
    v("levelTemplate", levelTemplate);
    v("levelPerPage", levelPerPage);
  }

  eng::Ref<GameLib::UI::ButtonElement> left;
  eng::Ref<GameLib::UI::ButtonElement> right;
  eng::Ref<eng::RectTransform> levelParent;
  // Carries a SerializedData naming "buttonElement" (a ButtonElement) and "levelText" (a Text).
  eng::Ref<eng::GameObject> levelTemplate;
  // Zero or less counts as the default.
  std::int32_t levelPerPage = 4;

  std::int32_t currentPage = 0;
  std::int32_t maxLevel = 0;
  std::int32_t currentUnlock = 0;

  // Counts the levels, reads the unlock and opens the saved page, clamped to the pages there are.
  void OnUILoad() override;
  void SetPage(std::int32_t page);
  void Next();
  void Previous();

  std::int32_t PerPage() const { return levelPerPage > 0 ? levelPerPage : 4; }

 private:
  static void EnterLevel(std::int32_t levelIndex);
  void AddLevelButton(std::int32_t levelIndex);
};

}  // namespace UI
