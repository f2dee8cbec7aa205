#pragma once
// Buttons on a screen-space canvas whose every callback, and the click sound, note themselves in one trace as
// "<callback> <button>[ true|false]".
#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "support/headless_fixture.h"
#include "ui/widget/button_element.h"
#include "ui/widget/ui_click_sound.h"

namespace buttontest {

using Names = std::vector<std::string>;
using GameLib::UI::ButtonElement;

class ButtonTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override;

  // A 100 x 100 button with an image as its target graphic, its callbacks noted.
  ButtonElement* MakeButton(const std::string& name, eng::Vector2 position = {0, 0});
  Names Take();

  Names trace;
  eng::Canvas* canvas = nullptr;
  eng::EventSystem* events = nullptr;
};

}  // namespace buttontest
