/*
 * Loads player prefabs from inline JSON and checks that the parsed fields reach the live
 * components. The first fixture runs a headless engine and covers references between components,
 * layer masks, contact sectors, materials and tuning values. The second writes a curve asset and a
 * catalog first, then checks that tuning can name a shared curve by address and that dumping the
 * object gives the same JSON form back. Both follow the same path: parse, instantiate, then read
 * the components.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/asset_test_fixture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "player/player_controller.h"
#include "player/player_detecter.h"
#include "support/headless_fixture.h"

namespace {

class PlayerSceneData : public testsupport::HeadlessTest {};

// The scene supplies the references, the sectors and the tuning; names in the file are the fields' own.
TEST_F(PlayerSceneData, PlayerFieldsLoadFromASceneFile) {
  // All the references here are "#1", the id of the one object. Which component such a reference
  // yields depends on the type of the field that holds it, so the same text becomes a
  // PlayerController, a collider or a Rigidbody2D in the checks below.
  auto scene = eng::PrefabAsset::Parse(R"({"objects": [
    {"id": 1, "name": "Player", "components": [
      {"type": "Rigidbody2D", "freezeRotation": true},
      {"type": "CircleCollider2D", "radius": 0.4},
      {"type": "PlayerDetecter", "PlayerCTRL": "#1", "m_collider": "#1", "ignoreLayer": 256,
       "dirConfigs": [{"Dir": "Down", "v1": [-1, 1], "v2": [1, 1]}, {"Dir": "Up", "v1": [-1, -1], "v2": [1, -1]}]},
      {"type": "PlayerController", "rb": "#1", "detecter": "#1", "playerCollider": "#1",
       "smoothMat": {"friction": 0, "bounciness": 0}, "toughMat": {"friction": 2, "bounciness": 0},
       "Config": {"walkForce": 7, "inputCacheTime": 0.2, "speedDampingSpeedRange": [1, 3],
                  "jumpSpeedCurve": {"keys": [[0, 1, 0, 0], [1, 0, 0, 0]]},
                  "dashSpeedCurve": {"keys": [[0, 1, 0, 0]]}, "canDashColor": [0, 1, 0, 1]}}]}
  ]})",
                                       "levels/player.json");
  // InstantiateRoots returns the top-level objects, and the file lists one. The count and both
  // components are asserted, not merely expected, because the later lines index and dereference
  // them.
  const auto roots = eng::InstantiateRoots(scene->data());
  ASSERT_EQ(roots.size(), 1u);
  auto* detecter = roots[0]->GetComponent<PlayerDetecter>();
  auto* controller = roots[0]->GetComponent<PlayerController>();
  ASSERT_NE(detecter, nullptr);
  ASSERT_NE(controller, nullptr);

  EXPECT_EQ(detecter->PlayerCTRL.get(), controller);
  EXPECT_EQ(detecter->m_collider.get(), roots[0]->GetComponent<eng::CircleCollider2D>());
  EXPECT_EQ(detecter->ignoreLayer.value, 256);
  ASSERT_EQ(detecter->dirConfigs.size(), 2u);
  EXPECT_EQ(detecter->dirConfigs[1].Dir, ContactDir::Up);
  EXPECT_EQ(detecter->dirConfigs[1].v2, eng::Vector2(1, -1));

  EXPECT_EQ(controller->RB(), roots[0]->GetComponent<eng::Rigidbody2D>());
  EXPECT_EQ(controller->Detecter(), detecter);
  EXPECT_EQ(controller->toughMat.friction, 2.0f);
  const PlayerControllerAttributeConfig& config = controller->Config;
  EXPECT_EQ(config.walkForce, 7.0f);
  EXPECT_FLOAT_EQ(config.inputCacheTime, 0.2f);
  EXPECT_EQ(config.speedDampingSpeedRange, eng::Vector2(1, 3));
  EXPECT_EQ(config.jumpSpeedCurve.length(), 2);
  EXPECT_EQ(config.dashSpeedCurve.length(), 1);
  EXPECT_TRUE(config.canDashColor.ExactlyEquals(eng::Color(0, 1, 0, 1)));
  // Neither jumpMaxSpeed nor dashDuration appears in the JSON above, so these two values can only
  // come from the initialisers in the code. Changing those defaults means changing this check.
  EXPECT_EQ(config.jumpMaxSpeed, 8.0f) << "unset fields keep the code default";
  EXPECT_EQ(config.dashDuration, 1.0f);
  EXPECT_TRUE(Errors().empty());
}

class PlayerCurveAssets : public scenetest::AssetTest {};

TEST_F(PlayerCurveAssets, TheTuningNamesSharedCurvesByAddress) {
  WriteAsset("curves/fade.json", R"({"$type": "AnimationCurve", "keys": [[0, 1, 0, 0], [1, 0, 0, 0]]})");
  // The catalog maps the address to the file, so it has to be written before the prefab that names
  // "curves/fade" is instantiated.
  WriteCatalog({{"curves/fade", "curves/fade.json"}});
  auto prefab = eng::PrefabAsset::Parse(R"({"id": 1, "name": "Player", "components": [
      {"type": "PlayerController",
       "Config": {"jumpSpeedCurve": "curves/fade", "dashSpeedCurve": {"keys": [[0, 1, 0, 0]]}}}]})",
                                        "prefabs/player.json");
  eng::GameObject* player = eng::Instantiate(*prefab);
  const PlayerControllerAttributeConfig& config = player->GetComponent<PlayerController>()->Config;
  EXPECT_EQ(config.jumpSpeedCurve.address(), "curves/fade");
  EXPECT_FLOAT_EQ(config.jumpSpeedCurve.Evaluate(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(config.jumpSpeedCurve.Evaluate(1.0f), 0.0f);

  // The dump keeps each curve in the form it was given: an address stays a string and is not
  // expanded into keys, while an inline curve comes back as its keys.
  const nlohmann::json dumped = eng::DumpPrefab(player)["components"][0]["Config"];
  EXPECT_EQ(dumped["jumpSpeedCurve"], "curves/fade");
  EXPECT_EQ(dumped["dashSpeedCurve"], nlohmann::json::parse(R"({"keys": [[0, 1, 0, 0]]})"));
}

}  // namespace
