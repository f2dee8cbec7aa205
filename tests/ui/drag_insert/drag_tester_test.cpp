/*
 * Checks that DragTester fills a group with one active, coloured copy of its template per colour,
 * and that it turns deck editing on.
 */
#include "ui/drag_insert/drag_tester.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../engine/ui/ui_test_scene.h"
#include "core/cache/data_cache_manager.h"
#include "ui/drag_insert/drag_insert_scene.h"

namespace draginserttest {
namespace {

class DragTesterTest : public DragInsertTest {};

TEST_F(DragTesterTest, CreatesOneElementPerColourEachPutFirstAndEnablesEditing) {
  DragInsertGroup* group = MakeGroup("row", 400);
  eng::Image* image = ui_test::MakeImage("element", canvas->rectTransform(), {0, 0}, {100, 100});
  auto* elementTemplate = image->gameObject()->AddComponent<DragInsertElement>();
  // The template is inactive, so the activeSelf check below shows that created elements are
  // switched on.
  image->gameObject()->SetActive(false);
  auto* tester = eng::GameObject::Create("tester")->AddComponent<DragTester>();
  tester->elementTemplate = elementTemplate;
  tester->parent = canvas->transform();
  tester->group = group;
  tester->elementColor = {eng::Color(1, 0, 0, 1), eng::Color(0, 1, 0, 1), eng::Color(0, 0, 1, 1)};
  tester->CreateElements();

  std::vector<eng::Color> colours;
  group->ForeachElement([&](DragInsertElement* e) { colours.push_back(e->GetComponent<eng::Image>()->color); });
  // The reverse of elementColor: red goes in first, green is put before it and blue before both.
  EXPECT_EQ(colours, (std::vector<eng::Color>{eng::Color(0, 0, 1, 1), eng::Color(0, 1, 0, 1), eng::Color(1, 0, 0, 1)}));
  EXPECT_TRUE(group->elements()[0]->gameObject()->activeSelf());

  // SetUp has already allowed editing; without this reset the checks below would pass even if
  // EnableEdit did nothing.
  DataCacheManager::Instance()->SetCache(false, DataCacheManager::EDITDECK);
  tester->EnableEdit();
  bool edit = false;
  EXPECT_TRUE(DataCacheManager::Instance()->GetValue<bool>(edit, DataCacheManager::EDITDECK));
  EXPECT_TRUE(edit);
}

}  // namespace
}  // namespace draginserttest
