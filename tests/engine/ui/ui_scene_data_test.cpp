// UI objects come from prefab files with their settings: a root asset with a canvas, layers and an event system,
// instantiated with no parent and kept across scene loads, and a screen instantiated under one of its layers.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "engine/ui/canvas_group.h"
#include "support/headless_fixture.h"
#include "ui_test_scene.h"

namespace {

class UISceneData : public testsupport::HeadlessTest {};

TEST_F(UISceneData, ARootAssetAndAScreenLoadLayOutAndTakeThePointer) {
  // This test builds its canvas from the asset and not through MakeCanvas, so it has to set the
  // screen size itself; the corners expected below depend on it.
  eng::Screen::SetSize(800, 600);
  const auto root = eng::PrefabAsset::Parse(R"({"objects": [
    {"id": 1, "name": "UIRoot", "components": [{"type": "EventSystem"}], "children": [
      {"id": 2, "name": "Canvas", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 1}, {"type": "GraphicRaycaster"}],
       "children": [
        {"id": 3, "name": "MainParent", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]}]}]}
  ]})",
                                            "ui/root.json");
  // The screen stretches over its parent through its anchors, and its file also carries a position
  // that the layout must override. Its image is fully transparent yet a raycast target, and its
  // group is not interactable; the raycast below checks both.
  const auto screen = eng::PrefabAsset::Parse(R"({"objects": [
    {"id": 1, "name": "Fade", "position": [55, 66, 0], "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "CanvasGroup", "alpha": 0.25, "interactable": false},
      {"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": true}],
     "children": [
      {"id": 2, "name": "Caption", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0, 1],
         "anchoredPosition": [10, -20], "sizeDelta": [200, 40]},
        {"type": "Text", "text": "Paused", "fontSize": 24, "alignment": "MiddleCenter",
         "horizontalOverflow": "Overflow", "color": [1, 1, 1, 1]}]}]}
  ]})",
                                              "ui/fade.json");

  eng::GameObject* made = eng::Instantiate(*root);
  eng::DontDestroyOnLoad(made);
  // A reference that tests false once its object is destroyed, which makes it possible to ask
  // after the unload whether the root survived.
  const eng::Ref<eng::GameObject> kept(made);
  ASSERT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
  // The canvas sits on a child of the instantiated root, beside no component of the root itself,
  // hence the search through children.
  eng::Canvas* canvas = made->GetComponentInChildren<eng::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder, 1);
  eng::Transform* mainParent = canvas->transform()->Find("MainParent");
  ASSERT_NE(mainParent, nullptr);

  eng::GameObject* fade = eng::Instantiate(*screen, mainParent);
  ASSERT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
  const auto* caption = fade->transform()->Find("Caption")->gameObject()->GetComponent<eng::RectTransform>();
  const auto corners = caption->GetWorldCorners();
  // The anchor is the screen's centre, (400, 300), and the offset (10, -20) puts the pivot at
  // (410, 280). Pivot (0, 1) is the top-left corner, which is corner 1. No frame has run yet.
  EXPECT_EQ(eng::Vector2(corners[1].x, corners[1].y), eng::Vector2(410, 280)) << "top-left at the pivot";
  const auto fadeCorners = fade->GetComponent<eng::RectTransform>()->GetWorldCorners();
  EXPECT_EQ(eng::Vector2(fadeCorners[0].x, fadeCorners[0].y), eng::Vector2(0, 0)) << "anchors, not the file's position";

  RunFrames(1);
  eng::PointerEventData data;
  // The caption spans (410, 240) to (610, 280), so this point is outside it and can hit just the
  // full-screen image.
  data.position = {700, 500};
  std::vector<eng::RaycastResult> hits;
  eng::EventSystem::current()->RaycastAll(data, hits);
  ASSERT_EQ(hits.size(), 1u) << "a clear image still takes the pointer";
  EXPECT_EQ(hits[0].gameObject.get(), fade);
  // The hit is still reported under a group that is not interactable, but marked so: the screen
  // blocks the pointer without reacting to it.
  EXPECT_FALSE(hits[0].interactable);

  engine().world().UnloadScene();
  EXPECT_TRUE(kept) << "kept across scene loads";
  // The source here is the live object, not the asset. It and mainParent outlive the unload
  // because they hang under the kept root. The copy must carry over the children and the component
  // settings read from the file.
  eng::GameObject* copy = eng::Instantiate(fade, mainParent);
  const auto copied = copy->transform()->Find("Caption")->gameObject()->GetComponent<eng::RectTransform>();
  EXPECT_EQ(copied->anchoredPosition(), eng::Vector2(10, -20));
  EXPECT_FLOAT_EQ(copy->GetComponent<eng::CanvasGroup>()->alpha, 0.25f);
}

}  // namespace
