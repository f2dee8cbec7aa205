// The game's grids: slots per index, dragging a child to another slot, children gliding to their slots, and the
// developer aid that predicts a toolkit grid's cells.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "../../engine/ui/ui_test_scene.h"
#include "engine/core/transform.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/field_context.h"
#include "engine/scene/field_visitors.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "ui/grid/dragable_layout_group.h"
#include "ui/grid/group_tester.h"
#include "ui/grid/lerp_grid_layout_group.h"

namespace {

using eng::Vector2;

// A group whose top-left corner is its pivot, at the screen's top-left (0, 600); children are 100 x 100 images
// with their top-left corner as pivot, so a slot is a child's top-left corner.
class GridGroups : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    canvas = ui_test::MakeCanvas(800, 600);
  }

  template <class G>
  G* MakeGrid(int children) {
    // `area` is replaced by each call while `cells` keeps growing, so after a grid of three
    // children the next grid's first child is cells[3].
    area = ui_test::Place(eng::CreateUIObject("grid", canvas->rectTransform()), {0, 0}, {400, 400});
    area->SetPivot({0, 1});
    // Set after the pivot, because the anchored position places the pivot: this puts the top-left
    // corner at (0, 600).
    area->SetAnchoredPosition({0, 600});
    auto* grid = area->gameObject()->template AddComponent<G>();
    // The order is left, right, top, bottom, which puts slot 0 at (5, -7).
    grid->padding = eng::RectOffset{5, 0, 7, 3};
    for (int i = 0; i < children; ++i) {
      eng::Image* image = ui_test::MakeImage("child" + std::to_string(i), area, {0, 0}, {100, 100});
      image->rectTransform()->SetPivot({0, 1});
      cells.push_back(image->rectTransform());
    }
    return grid;
  }

  Vector2 Local(int child) const {
    // Relative to the group's pivot, its top-left corner, so y is negative going down.
    const eng::Vector3 p = cells[static_cast<std::size_t>(child)]->localPosition();
    return {p.x, p.y};
  }
  // The screen point at the middle of a slot.
  static Vector2 SlotCentre(const SlotGridLayoutGroup& grid, int slot) {
    // Adds the group's corner at (0, 600) and half a cell, down being negative: slot 0 at (5, -7)
    // gives the screen point (55, 543).
    const Vector2 local = grid.GetPositionByIndex(slot);
    return {local.x + 50, 600 + local.y - 50};
  }
  static eng::PointerEventData At(Vector2 screen) {
    eng::PointerEventData data;
    data.position = screen;
    return data;
  }

  eng::Canvas* canvas = nullptr;
  eng::RectTransform* area = nullptr;
  std::vector<eng::RectTransform*> cells;
};

TEST_F(GridGroups, SevenChildrenTakeTheirSlotsAndTheGroupReportsItsHeight) {
  auto* grid = MakeGrid<DragableLayoutGroup>(7);
  RunFrames(1);
  // Three columns with a step of 110, a cell of 100 and a spacing of 10. Child 6 is in row 2,
  // column 0: x = 5, y = -7 - 2 · 110 = -227.
  const std::vector<Vector2> slots{{5, -7}, {115, -7}, {225, -7}, {5, -117}, {115, -117}, {225, -117}, {5, -227}};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Local(i), slots[static_cast<std::size_t>(i)]) << "child " << i;
  // Three rows with their spacing, plus top and bottom padding, less the spacing after the last
  // row: 330.
  EXPECT_EQ(grid->preferredHeight(), 3 * 110 + 7 + 3 - 10);
  EXPECT_EQ(grid->minHeight(), 0);
  EXPECT_EQ(grid->flexibleHeight(), -1);
}

TEST_F(GridGroups, DraggingTheFirstOfThreeToTheThirdSlotClosesUpTheOthersAndSnapsOnRelease) {
  auto* grid = MakeGrid<DragableLayoutGroup>(3);
  RunFrames(1);
  eng::PointerEventData data = At(SlotCentre(*grid, 0));
  grid->OnBeginDrag(data);
  EXPECT_EQ(grid->draggingObject(), cells[0]);
  // The child was grabbed at its centre, so this pointer puts its corner at (205, -7). That is 20
  // from slot 2 and 90 from slot 1, so slot 2 is the nearest.
  data = At(SlotCentre(*grid, 2) + Vector2(-20, 0));
  grid->OnDrag(data);
  // The order changes during the drag, before the release; the other two children have already
  // moved up one slot.
  EXPECT_EQ(grid->childObjects()[2].get(), cells[0]);
  EXPECT_EQ(Local(1), grid->GetPositionByIndex(0));
  EXPECT_EQ(Local(2), grid->GetPositionByIndex(1));
  EXPECT_EQ(Local(0), grid->GetPositionByIndex(2) + Vector2(-20, 0));  // under the pointer at its grab offset
  RunFrames(1);
  EXPECT_EQ(Local(0), grid->GetPositionByIndex(2) + Vector2(-20, 0));  // layout passes leave it there
  grid->OnEndDrag(data);
  EXPECT_EQ(Local(0), grid->GetPositionByIndex(2));
  // The sibling order has to follow the new order too, not just the positions.
  EXPECT_EQ(cells[0]->transform()->GetSiblingIndex(), 2);
  EXPECT_EQ(grid->draggingObject(), nullptr);
}

TEST_F(GridGroups, ANewIndexTieGoesToTheLowerSlotAndADragOutsideEveryChildMovesNothing) {
  auto* grid = MakeGrid<DragableLayoutGroup>(3);
  RunFrames(1);
  // The midpoint (60, -7) is 55 away from both slots.
  EXPECT_EQ(grid->GetNewIndex((grid->GetPositionByIndex(0) + grid->GetPositionByIndex(1)) * 0.5f), 0);
  EXPECT_EQ(grid->GetNewIndex(grid->GetPositionByIndex(1) + Vector2(1, 0)), 1);
  // Inside the group's 400 x 400 area but outside the children, which span x 5 to 335 and y 493 to
  // 593. Nothing is picked up here, so moving over child 0 afterwards must not pick it up either.
  eng::PointerEventData data = At({390, 250});
  grid->OnBeginDrag(data);
  data = At(SlotCentre(*grid, 0));
  grid->OnDrag(data);
  grid->OnEndDrag(data);
  EXPECT_EQ(grid->draggingObject(), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Local(i), grid->GetPositionByIndex(i));
}

TEST_F(GridGroups, DestroyedChildrenArePassedOver) {
  auto* dragable = MakeGrid<DragableLayoutGroup>(3);
  RunFrames(1);
  eng::DestroyImmediate(cells[1]->gameObject());
  // Called straight after the destruction, before a layout pass can collect the children again, so
  // the group still has to cope with the lost one.
  dragable->UpdateChildrenPositions();
  dragable->SetDirty();
  RunFrames(1);
  // The gap is not closed: child 2 keeps slot 2 instead of moving up to slot 1.
  EXPECT_EQ(Local(2), dragable->GetPositionByIndex(2));

  auto* lerp = MakeGrid<LerpGridLayoutGroup>(2);
  RunFrames(1);
  // The first child of the second grid, as cells[0] to cells[2] belong to the first.
  eng::DestroyImmediate(cells[3]->gameObject());
  RunFrames(2);  // the children collected before are moved, the destroyed one skipped
  EXPECT_FALSE(lerp->IsChildLerpping(0) && lerp->IsChildLerpping(1));
}

TEST_F(GridGroups, LerpChildrenGlideAFifthPerFourHundredthsOfASecond) {
  frameTime = 0.02f;
  auto* grid = MakeGrid<LerpGridLayoutGroup>(2);
  RunFrames(1);
  const Vector2 target = grid->GetPositionByIndex(1);
  cells[1]->SetAnchoredPosition(target + Vector2(100, 0));
  RunFrames(1);  // t = 0.02 · 5 = 0.1 of the way
  EXPECT_NEAR(cells[1]->anchoredPosition().x, target.x + 90, 1e-3);
  EXPECT_TRUE(grid->IsChildLerpping(1));
  // Each frame leaves nine tenths of the distance: 100, 90, 81 and so on to 31.4 after eleven
  // frames and 28.2 after twelve. The child must count as gliding at 31.4 and as arrived at 28.2,
  // though it is still short of its slot.
  while (cells[1]->anchoredPosition().x - target.x > 30.0f) {
    EXPECT_TRUE(grid->IsChildLerpping(1));
    RunFrames(1);
  }
  EXPECT_FALSE(grid->IsChildLerpping(1));
  // With two children, 2 and -1 are out of range; such an index gives false instead of failing.
  EXPECT_FALSE(grid->IsChildLerpping(2));
  EXPECT_FALSE(grid->IsChildLerpping(-1));
}

TEST_F(GridGroups, ALargeTimeStepArrivesAtOnce) {
  // 0.25 · 5 = 1.25 is more than the whole way and has to be capped at 1. Uncapped, x would go
  // from 300 past its target of 5 to 300 - 1.25 · 295 = -68.75.
  frameTime = 0.25f;
  auto* grid = MakeGrid<LerpGridLayoutGroup>(1);
  RunFrames(1);
  cells[0]->SetAnchoredPosition({300, -300});
  RunFrames(1);
  EXPECT_EQ(cells[0]->anchoredPosition(), grid->GetPositionByIndex(0));
}

TEST_F(GridGroups, AConstraintCountBelowOneIsAnErrorAtLoadAndOneColumnFromCode) {
  auto* grid = MakeGrid<DragableLayoutGroup>(2);
  eng::FieldLoadContext context("grid.json", "components[0]");
  EXPECT_THROW(eng::LoadFields(*grid, nlohmann::json{{"constraintCount", 0}}, context), eng::AssetError);
  EXPECT_NO_THROW(eng::LoadFields(*grid, nlohmann::json{{"constraintCount", 2}}, context));
  // A plain assignment does not pass through the load check, so the layout itself has to cope with
  // the value. It falls back to one column, with child 1 below child 0 at y = -7 - 110 = -117.
  grid->constraintCount = -3;
  grid->SetDirty();
  RunFrames(1);
  EXPECT_EQ(Local(1), Vector2(5, -117));
}

// One target cell, given by its sibling index, with the anchor position expected for it when the
// grid fills along `axis`.
struct TesterCase {
  const char* name;
  eng::GridLayoutGroup::Axis axis;
  int index;
  Vector2 expected;
};

class GroupTesterCells : public GridGroups, public testing::WithParamInterface<TesterCase> {};

// A 400 x 300 grid, cells 100 x 50, spacing 10 x 20, padding left 5 right 15 top 10 bottom 0, constraint count 2:
// columns = floor((400 − 20 + 10) / 110) = 3, rows = floor((300 − 10 + 20) / 70) = 4; start offsets
// x = (400 − (100 + 20 + 10)) / 2 + 5 = 140, y = (300 − (50 + 10 + 20)) / 2 + 10 = 120.
TEST_P(GroupTesterCells, PredictsTheAnchorPositionOfTheTargetsSiblingIndex) {
  const TesterCase& c = GetParam();
  eng::RectTransform* area = ui_test::Place(eng::CreateUIObject("grid", canvas->rectTransform()), {0, 0}, {400, 300});
  auto* grid = area->gameObject()->AddComponent<eng::GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->padding = eng::RectOffset{5, 15, 10, 0};
  grid->constraintCount = 2;
  grid->startAxis = c.axis;
  eng::RectTransform* target = nullptr;
  // Creates index + 1 cells and keeps the last, so the target's sibling index is c.index.
  for (int i = 0; i <= c.index; ++i) target = eng::CreateUIObject("cell", area);
  auto* tester = eng::GameObject::Create("tester")->AddComponent<GroupTester>();
  tester->gridLayoutGroup = grid;
  tester->Target = target->gameObject();
  tester->GetPos();
  EXPECT_EQ(tester->AnchorPos, c.expected);
}

// With three columns, index 4 is column 1, row 1: x = 140 + 110 = 250, y = -(120 + 70) = -190.
// Filled downwards in fours, index 5 also lands in column 1, row 1, hence the same position.
INSTANTIATE_TEST_SUITE_P(
    Table, GroupTesterCells,
    testing::Values(TesterCase{"FirstCell", eng::GridLayoutGroup::Axis::Horizontal, 0, {140, -120}},
                    TesterCase{
                        "HorizontalWrapsAfterThreeColumns", eng::GridLayoutGroup::Axis::Horizontal, 4, {250, -190}},
                    TesterCase{"VerticalWrapsAfterFourRows", eng::GridLayoutGroup::Axis::Vertical, 5, {250, -190}}),
    testsupport::CaseName{});

TEST_F(GridGroups, GroupTesterWithSizelessCellsDoesNothing) {
  eng::RectTransform* area = ui_test::Place(eng::CreateUIObject("grid", canvas->rectTransform()), {0, 0}, {400, 300});
  auto* grid = area->gameObject()->AddComponent<eng::GridLayoutGroup>();
  // Zero width and zero spacing make the column step 0, which the column count would otherwise
  // divide by.
  grid->cellSize = {0, 50};
  grid->spacing = {0, 0};
  auto* tester = eng::GameObject::Create("tester")->AddComponent<GroupTester>();
  tester->gridLayoutGroup = grid;
  tester->Target = eng::CreateUIObject("cell", area)->gameObject();
  // A marker value: it must still be there after GetPos.
  tester->AnchorPos = {7, 7};
  tester->GetPos();
  EXPECT_EQ(tester->AnchorPos, Vector2(7, 7));
  // The count falls back to 1 when size and spacing are zero.
  EXPECT_EQ(GroupTester::GetAxisElementCount(0, 400, 0, 0, 0, 0), 1);
}

}  // namespace
