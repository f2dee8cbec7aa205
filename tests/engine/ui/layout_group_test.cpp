// Rows and columns: where a group puts children of fixed and reported sizes, and that it redoes its layout only
// when what it reads changes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "support/headless_fixture.h"
#include "ui_test_scene.h"

namespace {

using eng::Vector2;

struct RowCase {
  std::string name;
  bool forceExpandWidth;
  eng::TextAnchor alignment;
  std::vector<float> lefts;  // screen x of each child's left edge
  float bottom;              // screen y of the children's bottom edges (all 20 high)
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class HorizontalRows : public testsupport::HeadlessTest, public testing::WithParamInterface<RowCase> {};

// A 300 x 100 row at (100, 100) with padding 5 and spacing 10 holding children 50, 30 and 40 wide.
TEST_P(HorizontalRows, PlaceChildrenAlongTheRow) {
  const RowCase& c = GetParam();
  eng::Canvas* canvas = ui_test::MakeCanvas(800, 600);
  eng::RectTransform* row = ui_test::Place(eng::CreateUIObject("row", canvas->rectTransform()), {100, 100}, {300, 100});
  auto* group = row->gameObject()->AddComponent<eng::HorizontalLayoutGroup>();
  group->padding = eng::RectOffset{5, 5, 5, 5};
  group->spacing = 10;
  group->childAlignment = c.alignment;
  group->childForceExpandWidth = c.forceExpandWidth;
  group->childForceExpandHeight = false;
  std::vector<eng::RectTransform*> children;
  for (float width : {50.0f, 30.0f, 40.0f}) {
    children.push_back(eng::CreateUIObject("child", row));
    children.back()->SetSizeDelta({width, 20});
  }
  RunFrames(1);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto corners = children[i]->GetWorldCorners();
    EXPECT_EQ(corners[0].x, c.lefts[i]) << "child " << i;
    EXPECT_EQ(corners[0].y, c.bottom) << "child " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HorizontalRows,
    testing::Values(RowCase{"PackedTopLeft", false, eng::TextAnchor::UpperLeft, {105, 165, 205}, 175},
                    RowCase{"PackedMiddleRight", false, eng::TextAnchor::MiddleRight, {255, 315, 355}, 140},
                    // 150 spare pixels shared by three: each cell is 50 wider, the child sits at its start.
                    RowCase{"ExpandedCells", true, eng::TextAnchor::UpperLeft, {105, 215, 305}, 175},
                    RowCase{"ExpandedCellsCentred", true, eng::TextAnchor::LowerCenter, {130, 240, 330}, 105}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

class LayoutGroups : public testsupport::HeadlessTest {};

TEST_F(LayoutGroups, ColumnSizesLabelsFromTheirTextAndRebuildsOnlyOnChange) {
  eng::Canvas* canvas = ui_test::MakeCanvas(800, 600);
  eng::RectTransform* column = ui_test::Place(eng::CreateUIObject("column", canvas->rectTransform()), {0, 0}, {400, 600});
  auto* group = column->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
  group->childControlHeight = true;
  group->childControlWidth = true;
  group->childForceExpandHeight = false;
  std::vector<eng::Text*> labels;
  for (const char* text : {"one", "two\nlines", "three"}) {
    auto* label = eng::CreateUIObject("label", column)->gameObject()->AddComponent<eng::Text>();
    label->text = text;
    label->fontSize = 20;
    labels.push_back(label);
  }
  RunFrames(1);
  const float line = labels[0]->preferredHeight();
  EXPECT_GT(line, 0);
  const auto top = [](const eng::Text* label) { return label->rectTransform()->GetWorldCorners()[1].y; };
  EXPECT_EQ(top(labels[0]), 600);
  EXPECT_EQ(top(labels[1]), 600 - line);
  EXPECT_EQ(top(labels[2]), 600 - 3 * line);
  EXPECT_EQ(labels[1]->rectTransform()->rect().width, 400) << "widths controlled: the column's width";

  // Moved from code: it stays until something the group reads changes.
  labels[2]->rectTransform()->SetAnchoredPosition({50, -500});
  RunFrames(2);
  EXPECT_EQ(labels[2]->rectTransform()->anchoredPosition(), Vector2(50, -500));
  labels[0]->text = "one\nmore";
  RunFrames(1);
  EXPECT_EQ(top(labels[2]), 600 - 4 * line);
  labels[1]->gameObject()->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(top(labels[2]), 600 - 2 * line) << "inactive children take no room";
}

// Two columns side by side in a row: rebuilding one column's rectangle lays it out at once, before any layout
// pass, and leaves the other column as it was until the pass.
class ForcedRebuild : public testsupport::HeadlessTest {
 protected:
  eng::RectTransform* Column(eng::RectTransform* row, const std::string& name) {
    eng::RectTransform* column = eng::CreateUIObject(name, row);
    column->SetSizeDelta({200, 300});
    auto* group = column->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    Item(column);
    return column;
  }
  static eng::RectTransform* Item(eng::RectTransform* column) {
    eng::RectTransform* item = eng::CreateUIObject("item", column);
    item->SetSizeDelta({100, 20});
    return item;
  }
  static float Top(const eng::RectTransform* rect) { return rect->GetWorldCorners()[1].y; }
};

TEST_F(ForcedRebuild, LaysOutTheRectangleNowAndNothingBesideIt) {
  eng::Canvas* canvas = ui_test::MakeCanvas(800, 600);
  eng::RectTransform* row = ui_test::Place(eng::CreateUIObject("row", canvas->rectTransform()), {0, 0}, {400, 300});
  row->gameObject()->AddComponent<eng::HorizontalLayoutGroup>()->childForceExpandHeight = false;
  eng::RectTransform* left = Column(row, "left");
  eng::RectTransform* right = Column(row, "right");
  RunFrames(1);
  eng::RectTransform* leftFirst = left->transform()->GetChild(0)->GetComponent<eng::RectTransform>();
  eng::RectTransform* rightFirst = right->transform()->GetChild(0)->GetComponent<eng::RectTransform>();
  ASSERT_EQ(Top(leftFirst), 300);

  // A new item goes first in each column.
  for (eng::RectTransform* column : {left, right}) Item(column)->transform()->SetSiblingIndex(0);
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*left);
  EXPECT_EQ(Top(leftFirst), 280) << "moved down under the new item at once";
  EXPECT_EQ(Top(rightFirst), 300) << "the other column waits for the pass";
  RunFrames(1);
  EXPECT_EQ(Top(rightFirst), 280);
}

}  // namespace
