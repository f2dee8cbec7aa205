// The light's components come from scene files with their settings.
#include <gtest/gtest.h>

#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "light/collider_polygon_owner.h"
#include "light/player_light.h"
#include "light/player_light_blocker.h"
#include "light/player_light_converter.h"
#include "light/player_light_reflecter.h"
#include "light/tile_collider_owner.h"
#include "support/headless_fixture.h"

namespace {

class LightComponentsScene : public testsupport::HeadlessTest {};

// No frame is run here: what the checks read has to be in place once Instantiate returns, or be
// worked out by the call that asks for it.
TEST_F(LightComponentsScene, ALevelFileSetsUpTheLightAndItsInteracters) {
  // A reference such as #2:Transform names an object by its id in this text and then a component
  // on it. It may point up the tree, as from the light to its parent, or to a component of the
  // same object, as in the crystal. The tile owner is listed after the tilemap and the colliders
  // its outline comes from.
  const auto scene = eng::PrefabAsset::Parse(R"({"id": 1, "name": "level", "children": [
      {"id": 2, "name": "player", "position": [1, 2, 0], "children": [
        {"id": 3, "name": "light", "components": [{"type": "PlayerLight", "key": "base_changer",
          "traceTarget": "#2:Transform", "lightDir": [0, 1], "rayCount": 9, "angleRange": 20, "lineLenth": 3,
          "minDistance": 0.5}]}]},
      {"id": 4, "name": "wall", "components": [{"type": "BoxCollider2D"}, {"type": "PlayerLightBlocker"}]},
      {"id": 5, "name": "mirror", "components": [{"type": "BoxCollider2D"}, {"type": "PlayerLightReflecter"}]},
      {"id": 6, "name": "crystal", "components": [{"type": "PolygonCollider2D"},
        {"type": "PlayerLightConverter", "key": "glow", "polyCollider": "#6:PolygonCollider2D"}]},
      {"id": 7, "name": "ground", "components": [{"type": "PolygonCollider2D"},
        {"type": "ColliderPolygonOwner", "key": "base"}]},
      {"id": 8, "name": "tiles", "components": [{"type": "Tilemap", "cells": [{"x": 0, "y": 0}]},
        {"type": "TilemapCollider2D", "usedByComposite": true}, {"type": "CompositeCollider2D"},
        {"type": "TileColliderOwner", "key": "base"}]}
    ]})",
                                             "levels/test.json");
  eng::GameObject* root = eng::Instantiate(*scene);
  ASSERT_NE(root, nullptr);
  eng::Transform* level = root->transform();

  auto* light = level->Find("player/light")->GetComponent<PlayerLight>();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->key, "base_changer");
  // Compared by pointer: the reference has to lead to the player of this instance, whose Transform
  // the text never lists as a component.
  EXPECT_EQ(light->traceTarget.get(), level->Find("player"));
  EXPECT_EQ(light->rayCount, 9);
  EXPECT_FLOAT_EQ(light->lineLenth, 3.0f);
  EXPECT_FLOAT_EQ(light->minDistance, 0.5f);
  // The polygon has two points per ray, 2 * 9 = 18, so the rayCount from the text reached the fan
  // and not just the field. at(0) throws if there is no polygon.
  EXPECT_EQ(light->GetInputPolygons().at(0).size(), 18u);

  EXPECT_NE(level->Find("wall")->GetComponent<PlayerLightBlocker>(), nullptr);
  EXPECT_NE(level->Find("mirror")->GetComponent<PlayerLightReflecter>(), nullptr);
  auto* converter = level->Find("crystal")->GetComponent<PlayerLightConverter>();
  ASSERT_NE(converter, nullptr);
  EXPECT_EQ(converter->key, "glow");
  EXPECT_EQ(converter->polyCollider.get(), level->Find("crystal")->GetComponent<eng::PolygonCollider2D>());
  EXPECT_EQ(level->Find("ground")->GetComponent<PolygonNs::ColliderPolygonOwner>()->key, "base");
  auto* tiles = level->Find("tiles")->GetComponent<PolygonNs::TileColliderOwner>();
  ASSERT_NE(tiles, nullptr);
  // One cell gives one closed outline, hence one path.
  EXPECT_EQ(tiles->originLocalPaths.size(), 1u) << "the outline was complete when the owner was created";
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
