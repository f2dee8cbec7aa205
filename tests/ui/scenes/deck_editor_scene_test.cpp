// A deck editor made of scene data only: a drag-insert group filled by its tester, a draggable grid, a gliding
// grid and a badge, all loaded from one file and working together.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "engine/ui/image.h"
#include "support/headless_fixture.h"
#include "ui/drag_insert/drag_insert_element.h"
#include "ui/drag_insert/drag_insert_group.h"
#include "ui/drag_insert/drag_tester.h"
#include "ui/grid/dragable_layout_group.h"
#include "ui/grid/lerp_grid_layout_group.h"
#include "ui/red_point/red_point_module.h"

namespace {

class DeckEditorScene : public testsupport::HeadlessTest {};

TEST_F(DeckEditorScene, LoadsFromSceneDataAndEveryPartWorks) {
  eng::Screen::SetSize(800, 600);
  const std::string path = std::string(LUMENFOLD_TESTS_DIR) + "/ui/scenes/deck_editor_scene.json";
  const auto scene = eng::PrefabAsset::Parse(eng::Files::ReadAllBytes(path), "ui/scenes/deck_editor_scene.json");
  eng::GameObject* root = eng::Instantiate(*scene);
  ASSERT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
  RunFrames(1);

  auto* tester = root->GetComponentInChildren<DragTester>();
  auto* deck = root->GetComponentInChildren<GameLib::UI::DragInsertGroup>();
  ASSERT_NE(tester, nullptr);
  tester->EnableEdit();
  tester->CreateElements();
  ASSERT_EQ(deck->ElementCount(), 3);
  EXPECT_EQ(deck->elements()[0]->GetComponent<eng::Image>()->color, eng::Color(0, 0, 1, 1));
  RunFrames(30);
  // Each card glided onto its place: the row lays the places out from the left, 100 apart.
  for (int i = 0; i < 3; ++i) {
    const eng::Vector3 card = deck->elements()[static_cast<std::size_t>(i)]->transform()->position();
    EXPECT_NEAR(card.x, 100.0f * static_cast<float>(i), 1e-3) << "card " << i;
    EXPECT_NEAR(card.y, 200.0f, 1e-3) << "card " << i;
  }

  auto* shelf = root->GetComponentInChildren<DragableLayoutGroup>();
  EXPECT_EQ(shelf->childObjects().size(), 3u);
  EXPECT_EQ(shelf->preferredHeight(), 2 * 55 - 5);
  auto* drawer = root->GetComponentInChildren<LerpGridLayoutGroup>();
  EXPECT_FALSE(drawer->IsChildLerpping(0));

  GameLib::RedPointNs::RedPointModule::Instance()->Add("Card&1&");
  eng::Transform* dot = root->transform()->Find("CardsButton")->Find("Dot");
  EXPECT_TRUE(dot->gameObject()->activeSelf());
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
