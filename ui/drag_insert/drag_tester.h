#pragma once
// A developer component for trying drag-insert groups in a scene: makes coloured elements, moves siblings and
// turns editing on. Its operations are bound as scene callbacks.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/object.h"

namespace eng {
class Transform;
}  // namespace eng

namespace GameLib::UI {
class DragInsertElement;
class DragInsertGroup;
}  // namespace GameLib::UI

class DragTester : public eng::Behaviour {
 public:
  eng::Ref<GameLib::UI::DragInsertElement> elementTemplate;
  eng::Ref<eng::Transform> parent;
  eng::Ref<GameLib::UI::DragInsertGroup> group;
  std::vector<eng::Color> elementColor;

  template <class V>
  void Visit(V& v) {
    v("elementTemplate", elementTemplate);
    v("parent", parent);
    v("group", group);
    v("elementColor", elementColor);
  }

  // One element per colour, each put first, so the last colour ends up first.
  void CreateElements();
  void SliblingTester(eng::Transform* target, int index);
  // Sets the cached flag "EditDeck" that allows dragging.
  void EnableEdit();
};
