#pragma once
// Drag-insert groups on a 800 x 600 screen-space canvas: each group's markers are 100 x 100 images laid out in a
// row by a horizontal layout group, and its elements are 100 x 100 images in a panel below. Editing is allowed
// unless a test turns it off.
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "support/headless_fixture.h"
#include "ui/drag_insert/drag_insert_element.h"
#include "ui/drag_insert/drag_insert_group.h"
#include "ui/drag_insert/drag_insert_place_marker.h"

namespace draginserttest {

using GameLib::UI::DragInsertElement;
using GameLib::UI::DragInsertGroup;
using GameLib::UI::DragInsertPlaceMarker;
using Names = std::vector<std::string>;

class DragInsertTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override;

  // A started group whose marker row has its bottom edge at `rowY`.
  DragInsertGroup* MakeGroup(const std::string& name, float rowY);
  DragInsertElement* MakeElement(const std::string& name);
  // Elements added in order, then frames until every glide has ended.
  void Fill(DragInsertGroup* group, const Names& names);
  void Settle() { RunFrames(20); }

  static Names Order(const DragInsertGroup* group);
  // The element each marker stands for, in list order ("guard" for none); checks that the markers' sibling order
  // under their parent is the list order.
  static Names MarkerOrder(const DragInsertGroup* group);
  DragInsertElement* Element(const std::string& name) const;
  static eng::Vector2 ScreenCentre(const eng::Component* rectHolder);
  static eng::Vector2 MarkerCentre(const DragInsertGroup* group, int index);

  // Begins a drag of the element at its centre, then drags it to the point.
  static void DragTo(DragInsertElement* element, eng::Vector2 point);
  static void Drop(DragInsertElement* element, eng::Vector2 point);

  eng::Canvas* canvas = nullptr;
  DragInsertPlaceMarker* markerTemplate = nullptr;
  std::vector<DragInsertElement*> made;
};

}  // namespace draginserttest
