// The polygon manager placed in a scene file takes its materials per group from the file.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "light/polygon_manager_fixture.h"

namespace {

using lighttest::PolygonManagerTest;

// Builds a polygon manager from scene text, registers one owner under each of two group keys and
// runs a pass to see which group got a texture.
TEST_F(PolygonManagerTest, AManagerInASceneReadsItsMaterialListsBeforeInit) {
  // Both groups are listed and neither names a material; they differ only in the number of
  // entries, one null against none.
  const auto scene = eng::PrefabAsset::Parse(R"({"id": 1, "name": "Polygons", "components": [
      {"type": "PolygonManager", "mats": [{"value0": "light", "value1": [null]}, {"value0": "plain", "value1": []}]}
    ]})",
                                             "levels/test.json");
  eng::GameObject* root = eng::Instantiate(*scene);
  ASSERT_NE(root, nullptr);
  // The static instance must be the manager from the scene, since AddOwner and the checks below go
  // through Manager().
  ASSERT_EQ(&Manager(), root->GetComponent<PolygonNs::PolygonManager>());
  AddOwner("light", {{{0, 0}, {1, 0}, {0, 1}}});
  AddOwner("plain", {{{0, 0}, {1, 0}, {0, 1}}});
  Pass();
  EXPECT_NE(Manager().GroupTexture("light"), nullptr) << "a list holding one entry, even an unset one, gets a texture";
  EXPECT_EQ(Manager().GroupTexture("plain"), nullptr);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
