#pragma once
// What a choice dialog shows: a title, a description and its buttons in order, each with a style (which button
// template it uses) and an optional action run when it is chosen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace GameLib::UI {

enum class ButtonStyle : std::int32_t { Confirm = 0, Cancel = 1 };
enum class ChoiceWindowType : std::int32_t { Normal = 0 };

class ChoiceTipInfo {
 public:
  struct ButtonDesc {
    std::string name;  // for the caller; the dialog does not read it
    ButtonStyle style = ButtonStyle::Confirm;
    std::function<void()> action;
  };

  ChoiceTipInfo(std::string title, std::string description, bool showCloseBtn = false,
                eng::Ref<eng::Object> source = {})
      : title(std::move(title)), description(std::move(description)), source(std::move(source)),
        showCloseBtn(showCloseBtn) {}

  void AddChoiceInfo(std::string name, ButtonStyle style, std::function<void()> action = {}) {
    choiceInfos.push_back(ButtonDesc{std::move(name), style, std::move(action)});
  }

  std::string title;
  std::string description;
  std::vector<ButtonDesc> choiceInfos;
  // Kept for the caller; the dialog reads neither.
  eng::Ref<eng::Object> source;
  bool showCloseBtn = false;
};

}  // namespace GameLib::UI
