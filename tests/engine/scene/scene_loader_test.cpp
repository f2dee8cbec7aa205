/*
 * Checks loading scenes by catalog name against small JSON assets that the fixture writes before a
 * test runs. A good load replaces the objects in the world except those marked to survive, a
 * failed load leaves the world as it was, and the start scene is the one the catalog names. The
 * tests refer to scenes by name only and then look at the world to see what happened.
 */
#include "engine/scene/scene_loader.h"

#include <gtest/gtest.h>

#include "asset_test_fixture.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/catalog.h"

namespace {

using eng::GameObject;
using eng::SceneLoader;

class SceneLoaderTest : public scenetest::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    // The two objects point at each other, so the reference to "#2" is met before that object and
    // can only be linked once both exist.
    WriteAsset("levels/hall.json", R"({"objects": [
        {"id": 1, "name": "door", "components": [{"type": "Everything", "label": "door", "target": "#2"}]},
        {"id": 2, "name": "guard", "components": [{"type": "Probe", "watched": "#1:Everything"}]}]})");
    WriteAsset("levels/broken.json", R"({"objects": [{"components": [{"type": "Missing"}]}]})");
    WriteCatalog({{"hall", "levels/hall.json"}, {"broken", "levels/broken.json"}});
  }
};

TEST_F(SceneLoaderTest, ReplacesTheSceneAndKeepsObjectsMarkedToSurvive) {
  GameObject* old = GameObject::Create("old");
  GameObject* kept = GameObject::Create("kept");
  eng::DontDestroyOnLoad(kept);
  eng::Ref<GameObject> oldRef(old);

  const std::vector<GameObject*> roots = SceneLoader::LoadScene("hall");
  EXPECT_FALSE(oldRef);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name(), "door");
  EXPECT_EQ(roots[0]->GetComponent<scenetest::Everything>()->target.get(), roots[1]);
  EXPECT_EQ(roots[1]->GetComponent<scenetest::Probe>()->seenAtAwake, "door");
  EXPECT_EQ(world().Find("kept"), kept);
  EXPECT_EQ(world().objectCount(), 3u);
}

TEST_F(SceneLoaderTest, BadSceneLeavesTheCurrentOneAlone) {
  SceneLoader::LoadScene("hall");
  EXPECT_THROW(SceneLoader::LoadScene("broken"), eng::AssetError);
  // This name is absent from the catalog, while "broken" is listed and fails on its contents; both
  // must give the same error type.
  EXPECT_THROW(SceneLoader::LoadScene("elsewhere"), eng::AssetError);
  EXPECT_EQ(world().objectCount(), 2u);
  EXPECT_NE(world().Find("door"), nullptr);
}

TEST_F(SceneLoaderTest, StartSceneComesFromTheCatalog) {
  GameObject::Create("before");
  EXPECT_FALSE(SceneLoader::LoadStartScene()) << "an empty start scene loads nothing";
  EXPECT_EQ(world().objectCount(), 1u);

  WriteCatalog({{"hall", "levels/hall.json"}}, "hall");
  // The first start-scene call used the old catalog, so it is dropped here to make the next call
  // see the rewritten one.
  eng::Catalog::ResetForTests();
  EXPECT_TRUE(SceneLoader::LoadStartScene());
  EXPECT_EQ(world().Find("before"), nullptr);
  EXPECT_NE(world().Find("guard"), nullptr);
}

}  // namespace
