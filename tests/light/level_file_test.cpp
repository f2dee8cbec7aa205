// A level written only as files (catalog, scene, material and sprite assets) loads through the scene loader with no
// code setting anything up, and has a working polygon group texture and drawn sprites.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_test_scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/asset_test_fixture.h"
#include "engine/scene/scene_loader.h"
#include "light/polygon_manager.h"

namespace {

class LevelFile : public scenetest::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    // The address materials/ground appears three times: in the manager's mats for group base, as
    // the owner's spriteMat and as the view's sharedMaterial. The ground's SpriteRenderer names no
    // material, so the one found there later has to come from the owner.
    WriteAsset("levels/cave.json", R"({"objects": [
      {"id": 1, "name": "PolygonManager", "components": [
        {"type": "PolygonManager", "mats": [{"value0": "base", "value1": ["materials/ground"]}]}]},
      {"id": 2, "name": "Main Camera", "position": [0, 0, -10], "components": [
        {"type": "Camera", "orthographicSize": 5, "isMain": true}]},
      {"id": 3, "name": "ground", "components": [
        {"type": "PolygonCollider2D", "paths": [[[-4, -1], [4, -1], [4, 0], [-4, 0]]]},
        {"type": "SpriteRenderer", "sprite": "sprites/ground", "sortingOrder": -1},
        {"type": "ColliderPolygonOwner", "key": "base", "spriteMat": "materials/ground"}]},
      {"id": 4, "name": "ground view", "components": [
        {"type": "PolygonRenderer", "sharedMaterial": "materials/ground"}]},
      {"id": 5, "name": "crate", "position": [1, 2, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/crate"}]},
      {"id": 6, "name": "crate 2", "position": [-2, 2, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/crate"}]}
    ]})");
    WriteAsset("materials/ground.json", R"({"$type": "Material", "color": [1, 1, 1, 1]})");
    WriteAsset("sprites/ground.json", R"({"$type": "Sprite", "size": [8, 1], "color": [0.3, 0.3, 0.3, 1]})");
    WriteAsset("sprites/crate.json", R"({"$type": "Sprite", "size": [1, 0.5], "color": [0.75, 0.5, 0.25, 1]})");
    // Scenes and assets refer to each other by the address on the left, not by file name. The last
    // argument is the address of the level to start with, so the tests call LoadStartScene without
    // naming one.
    WriteCatalog({{"levels/cave", "levels/cave.json"},
                  {"materials/ground", "materials/ground.json"},
                  {"sprites/ground", "sprites/ground.json"},
                  {"sprites/crate", "sprites/crate.json"}},
                 "levels/cave");
  }
};

TEST_F(LevelFile, GroupMaterialByAddressGetsTheGroupTexture) {
  ASSERT_TRUE(eng::SceneLoader::LoadStartScene());
  RunFrames(1);

  PolygonNs::PolygonManager* manager = PolygonNs::PolygonManager::Instance();
  EXPECT_EQ(manager->gameObject(), world().Find("PolygonManager")) << "the scene's manager, not a made one";
  const eng::Texture2D* texture = manager->GroupTexture("base");
  ASSERT_NE(texture, nullptr);

  const eng::Material* ground = world().Find("ground")->GetComponent<eng::SpriteRenderer>()->sharedMaterial.get();
  ASSERT_NE(ground, nullptr) << "the owner put its spriteMat on the sprite renderer";
  // Pointer equality matters here: a texture set on one copy of the material would not reach a
  // renderer holding another.
  EXPECT_EQ(world().Find("ground view")->GetComponent<eng::PolygonRenderer>()->sharedMaterial.get(), ground)
      << "one material for the address";
  EXPECT_EQ(ground->GetTexture("_Polygons"), texture);
  EXPECT_EQ(ground->GetInt("_TextureWidth"), PolygonNs::PolygonManager::kTextureSize);
  EXPECT_EQ(ground->GetInt("_TextureHeight"), PolygonNs::PolygonManager::kTextureSize);
  // The ground's path: its bounds (max y, min y, min x, max x), then its header.
  EXPECT_EQ(texture->GetPixel(0, 0), eng::Color(0, -1, -4, 4));
  EXPECT_EQ(texture->GetPixel(1, 0), eng::Color(5, 1, 0, 1));
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(LevelFile, SpritesDrawInTheirAssetsColourAndSize) {
  ASSERT_TRUE(eng::SceneLoader::LoadStartScene());
  RunFrames(1);

  eng::DrawList list;
  // The view is 100 pixels high and the camera shows 5 units above and below its centre, so 100 /
  // 10 gives 10 pixels per unit.
  eng::RenderSystem::Current().BuildDrawList(list, {100, 100});
  // These components are exact in binary floating point, so the == test on the vertex colour is
  // not upset by rounding.
  const eng::Color crateColour(0.75f, 0.5f, 0.25f, 1);
  std::vector<render_test::ScreenBox> crates;
  for (const eng::DrawCommand& command : list.commands()) {
    // A lone quad is two triangles, 6 indices. Two crates merged in one command would have 12 and
    // be skipped here, so the count of 2 below also requires a command for each crate.
    if (command.indexCount != 6) continue;
    const eng::DrawVertex& corner = list.vertices()[list.indices()[command.firstIndex]];
    if (corner.color == crateColour) crates.push_back(render_test::BoxOf(list, command));
  }
  ASSERT_EQ(crates.size(), 2u);
  // 10 pixels per unit around the centre (50, 50): a 1 x 0.5 quad centred on (1, 2), then on (-2, 2).
  EXPECT_NEAR(crates[0].minX, 55, 1e-3);
  EXPECT_NEAR(crates[0].maxX, 65, 1e-3);
  // Screen y grows with world y: y = 2 lies at 50 + 2 * 10 = 70, and half the height of 0.5 units
  // is 2.5 pixels, giving 67.5 to 72.5.
  EXPECT_NEAR(crates[0].minY, 67.5, 1e-3);
  EXPECT_NEAR(crates[0].maxY, 72.5, 1e-3);
  // The crates have the same sorting order, and the checks expect them in scene order: x = -2
  // gives 50 - 20 = 30, with 5 pixels to either side.
  EXPECT_NEAR(crates[1].minX, 25, 1e-3);
  EXPECT_NEAR(crates[1].maxX, 35, 1e-3);
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
