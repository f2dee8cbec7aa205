// The toolkit grid: which cell each child takes for every start corner and axis, and how many cells fit.
#include "engine/ui/grid_layout_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "ui_test_scene.h"

namespace {

using Grid = eng::GridLayoutGroup;
using Cells = std::vector<std::pair<int, int>>;  // (column, row) counted from the top-left

// Lays out real grids and turns each child's world corners back into a (column, row) cell, so one
// comparison checks a whole filling order. The cases share the area, spacing and constraint count
// and differ in start corner, axis, constraint and number of children. Cells are counted from the
// top-left whatever the start corner, and are listed in the order the children were created. A
// separate test covers a constraint count of zero and cells without size.
struct GridCase {
  std::string name;
  Grid::Corner corner;
  Grid::Axis axis;
  Grid::Constraint constraint;
  int count;
  Cells cells;
};

class GridCells : public testsupport::HeadlessTest, public testing::WithParamInterface<GridCase> {};

// A 400 x 400 grid at the canvas origin, cells 100 x 100 with spacing 10, padding 0, children aligned top-left.
TEST_P(GridCells, FillFromTheStartCornerAlongTheStartAxis) {
  const GridCase& c = GetParam();
  eng::Canvas* canvas = ui_test::MakeCanvas(800, 600);
  eng::RectTransform* area = ui_test::Place(eng::CreateUIObject("grid", canvas->rectTransform()), {0, 0}, {400, 400});
  auto* grid = area->gameObject()->AddComponent<Grid>();
  grid->startCorner = c.corner;
  grid->startAxis = c.axis;
  grid->spacing = {10, 10};
  grid->constraint = c.constraint;
  // Means three columns under FixedColumnCount and three rows under FixedRowCount, so five
  // children fill two rows or two columns, the second only partly.
  grid->constraintCount = 3;
  std::vector<eng::RectTransform*> children;
  for (int i = 0; i < c.count; ++i) children.push_back(eng::CreateUIObject("cell", area));
  RunFrames(1);
  Cells cells;
  for (eng::RectTransform* child : children) {
    const auto corners = child->GetWorldCorners();  // bottom-left first; the grid's top edge is y = 400
    // cellSize is never set here, so this also checks the default of 100 x 100 that the division
    // below relies on.
    EXPECT_EQ(child->rect().size(), eng::Vector2(100, 100));
    // 110 is one cell plus its spacing. A child whose left edge is at 220 and top edge at 290
    // gives 220 / 110 = 2 and (400 - 290) / 110 = 1, that is column 2, row 1.
    cells.emplace_back(static_cast<int>(corners[0].x / 110.0f), static_cast<int>((400.0f - corners[1].y) / 110.0f));
  }
  EXPECT_EQ(cells, c.cells);
}

using C = Grid::Corner;
using A = Grid::Axis;
using K = Grid::Constraint;

// The start corner is a corner of the filled block, not of the area. Five cells in three columns
// make two rows aligned to the top, so LowerLeft starts in row 1, not at the bottom of the area.
// In the flexible case three cells take 320 pixels and a fourth would need 430.
INSTANTIATE_TEST_SUITE_P(
    Table, GridCells,
    testing::Values(
        GridCase{"UpperLeftHorizontal", C::UpperLeft, A::Horizontal, K::FixedColumnCount, 5,
                 {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        GridCase{"UpperRightHorizontal", C::UpperRight, A::Horizontal, K::FixedColumnCount, 5,
                 {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}},
        GridCase{"LowerLeftHorizontal", C::LowerLeft, A::Horizontal, K::FixedColumnCount, 5,
                 {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}}},
        GridCase{"LowerRightHorizontal", C::LowerRight, A::Horizontal, K::FixedColumnCount, 5,
                 {{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}}},
        GridCase{"UpperLeftVertical", C::UpperLeft, A::Vertical, K::FixedRowCount, 5,
                 {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}},
        GridCase{"LowerRightVertical", C::LowerRight, A::Vertical, K::FixedRowCount, 5,
                 {{1, 2}, {1, 1}, {1, 0}, {0, 2}, {0, 1}}},
        // 400 wide holds three 100-wide cells with spacing 10.
        GridCase{"FlexibleWrapsAtTheWidth", C::UpperLeft, A::Horizontal, K::Flexible, 4,
                 {{0, 0}, {1, 0}, {2, 0}, {0, 1}}}),
    testsupport::CaseName{});

class GridLayout : public testsupport::HeadlessTest {};

TEST_F(GridLayout, ANonPositiveCountOrSizelessCellsStillLayOut) {
  eng::Canvas* canvas = ui_test::MakeCanvas(800, 600);
  eng::RectTransform* area = ui_test::Place(eng::CreateUIObject("grid", canvas->rectTransform()), {0, 0}, {400, 400});
  auto* grid = area->gameObject()->AddComponent<Grid>();
  grid->constraint = Grid::Constraint::FixedColumnCount;
  grid->constraintCount = 0;  // one column
  eng::RectTransform* first = eng::CreateUIObject("a", area);
  eng::RectTransform* second = eng::CreateUIObject("b", area);
  RunFrames(1);
  // Equal left edges with the second child lower show a single column.
  EXPECT_EQ(first->GetWorldCorners()[0].x, second->GetWorldCorners()[0].x);
  EXPECT_LT(second->GetWorldCorners()[0].y, first->GetWorldCorners()[0].y);
  grid->constraint = Grid::Constraint::Flexible;
  // Cells without size, with spacing left at its default, give a step of zero from one cell to the
  // next, so the width sets no limit on the columns. Both children are expected on the same point.
  grid->cellSize = {0, 0};
  grid->SetDirty();
  RunFrames(1);
  EXPECT_EQ(first->GetWorldCorners()[0], second->GetWorldCorners()[0]);
}

}  // namespace
