#pragma once
// The buttons a scripted player may press: every interactable button under the world's roots, in scene order.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "ui/widget/button_element.h"

namespace lumenfold {

inline std::vector<const GameLib::UI::ButtonElement*> InteractableButtons(const eng::World& world) {
  std::vector<const GameLib::UI::ButtonElement*> buttons;
  for (const eng::Transform* root : world.roots()) {
    for (const auto* button : root->gameObject()->GetComponentsInChildren<GameLib::UI::ButtonElement>()) {
      if (button->interactable()) buttons.push_back(button);
    }
  }
  return buttons;
}

}  // namespace lumenfold
