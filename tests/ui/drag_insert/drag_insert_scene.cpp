/*
 * Builds the scene the drag-insert tests run in and plays pointer gestures on it. SetUp comes
 * first, since MakeGroup and MakeElement hang their objects on its canvas and groups share its
 * marker template. Fill makes named elements and adds them to a group; they stay in `made`, where
 * Element looks them up by name. Order and MarkerOrder read a group's lists back as names for
 * comparison. A gesture is DragTo followed by Drop.
 */
#include "ui/drag_insert/drag_insert_scene.h"

#include "../../engine/ui/ui_test_scene.h"
#include "core/cache/data_cache_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_group.h"

namespace draginserttest {

void DragInsertTest::SetUp() {
  frameTime = 0.1f;
  HeadlessTest::SetUp();
  canvas = ui_test::MakeCanvas(800, 600);
  DataCacheManager::Instance()->SetCache(true, DataCacheManager::EDITDECK);
  eng::Image* image = ui_test::MakeImage("marker", canvas->rectTransform(), {0, 0}, {100, 100});
  markerTemplate = image->gameObject()->AddComponent<DragInsertPlaceMarker>();
  markerTemplate->traceTweener.curveType = GameLib::Tweener::GameTweener::CurveType::EasingTweener;
  markerTemplate->traceTweener.easing = GameLib::Tweener::EaseTweenerType::Linear;
  // At 0.1 s a frame this glide takes about five frames, so the 20 frames of Settle (2 s) outlast
  // it.
  markerTemplate->duration = 0.5f;
  image->gameObject()->SetActive(false);
}

DragInsertGroup* DragInsertTest::MakeGroup(const std::string& name, float rowY) {
  eng::RectTransform* root = ui_test::Place(eng::CreateUIObject(name, canvas->rectTransform()), {0, 0}, {800, 600});
  eng::RectTransform* row = ui_test::Place(eng::CreateUIObject(name + " markers", root), {0, rowY}, {800, 100});
  auto* layout = row->gameObject()->AddComponent<eng::HorizontalLayoutGroup>();
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  eng::RectTransform* panel = ui_test::Place(eng::CreateUIObject(name + " elements", root), {0, 0}, {800, 200});
  auto* group = root->gameObject()->AddComponent<DragInsertGroup>();
  // These three must be set before the frame run below, in which the group starts and makes its
  // guard marker.
  group->placeTemplate = markerTemplate;
  group->placeParent = row->transform();
  group->elementParent = panel->transform();
  RunFrames(1);  // starts: the guard
  return group;
}

DragInsertElement* DragInsertTest::MakeElement(const std::string& name) {
  eng::Image* image = ui_test::MakeImage(name, canvas->rectTransform(), {0, 250}, {100, 100});
  auto* element = image->gameObject()->AddComponent<DragInsertElement>();
  made.push_back(element);
  return element;
}

void DragInsertTest::Fill(DragInsertGroup* group, const Names& names) {
  // Index -1 appends, so the group's order is that of `names`.
  for (const std::string& name : names) group->AddElement(MakeElement(name), -1);
  Settle();
}

Names DragInsertTest::Order(const DragInsertGroup* group) {
  Names names;
  group->ForeachElement([&](DragInsertElement* element) { names.push_back(element->name()); });
  return names;
}

Names DragInsertTest::MarkerOrder(const DragInsertGroup* group) {
  Names names;
  // Starts below the lowest sibling index, 0, so the first marker passes. Gaps are fine: 0, 2, 3
  // passes and 0, 2, 1 fails.
  int sibling = -1;
  for (const auto& marker : group->markers()) {
    names.push_back(marker->TracingObject() ? marker->TracingObject()->name() : "guard");
    EXPECT_GT(marker->transform()->GetSiblingIndex(), sibling) << "markers out of sibling order";
    sibling = marker->transform()->GetSiblingIndex();
  }
  return names;
}

DragInsertElement* DragInsertTest::Element(const std::string& name) const {
  for (DragInsertElement* element : made) {
    if (element->name() == name) return element;
  }
  // Marks the test as failed without ending it, so the caller goes on with a null pointer.
  ADD_FAILURE() << "no element " << name;
  return nullptr;
}

eng::Vector2 DragInsertTest::ScreenCentre(const eng::Component* rectHolder) {
  const eng::Vector3 corner = rectHolder->transform()->position();  // pivots are bottom-left
  // Half of a 100 x 100 image; another size would need another offset. An element made at (0, 250)
  // gives (50, 300).
  return {corner.x + 50.0f, corner.y + 50.0f};
}

eng::Vector2 DragInsertTest::MarkerCentre(const DragInsertGroup* group, int index) {
  // The index counts the guard too and is not range-checked.
  return ScreenCentre(group->markers()[static_cast<std::size_t>(index)].get());
}

void DragInsertTest::DragTo(DragInsertElement* element, eng::Vector2 point) {
  eng::PointerEventData data;
  data.position = ScreenCentre(element);
  // The drag stays open after this call until Drop ends it.
  element->OnBeginDrag(data);
  data.position = point;
  element->OnDrag(data);
}

void DragInsertTest::Drop(DragInsertElement* element, eng::Vector2 point) {
  eng::PointerEventData data;
  data.position = point;
  element->OnEndDrag(data);
}

}  // namespace draginserttest
