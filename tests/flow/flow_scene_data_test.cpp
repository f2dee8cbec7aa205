/*
 * Loads one level from JSON text by the game's own path and checks that the references written in
 * it reach the right objects. The text is stored with a catalog entry and a table row, the modules
 * are brought up, and entering level 0 creates the level. The test then walks from the current
 * director to its cut, camera, start point and platform. In the text, "#3:VirtualCamera" means
 * that component on the object with id 3, while a bare "#6" names no component.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/config/tables_module.h"
#include "engine/core/transform.h"
#include "flow/camera/lock_camera.h"
#include "flow/flow_level.h"
#include "flow/objects/unidir_platform.h"

namespace flowtest {
namespace {

using LevelNs::LevelStageDirector;

// A level as the level assets write it: every reference between the flow's components resolves after loading.
constexpr const char* kLevel = R"({
  "id": 1, "name": "DataLevel",
  "components": [{"type": "LevelStageDirector", "levelCuts": ["#2:LevelCut"]}],
  "children": [
    {"id": 2, "name": "Cut0",
     "components": [{"type": "LevelCut", "cutCamera": "#3:VirtualCamera", "enterRegion": "#4:BoxCollider2D",
                     "enterActiveGo": ["#6"], "checkPoints": ["#5:CheckPoint"]}],
     "children": [
       {"id": 3, "name": "Cam", "active": false, "position": [0, 2, -10],
        "components": [{"type": "VirtualCamera"}, {"type": "LockCamera", "m_LockType": 5}]},
       {"id": 4, "name": "Region", "layer": 2,
        "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [20, 6]}]},
       {"id": 5, "name": "Start", "layer": 2, "position": [-3, 0.5, 0],
        "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "CheckPoint", "overridePos": "#7"}]},
       {"id": 6, "name": "Shown", "active": false},
       {"id": 7, "name": "StartSpot", "position": [-3, 1, 0]},
       {"id": 8, "name": "OneWay", "layer": 2,
        "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [4, 3]},
                       {"type": "UnidirPlatform", "platform": "#9:BoxCollider2D", "colliderTop": "#10"}],
        "children": [{"id": 9, "name": "Solid", "components": [{"type": "BoxCollider2D"}]},
                     {"id": 10, "name": "Top"}]},
       {"id": 11, "name": "Spikes", "layer": 2,
        "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "DeadZone"}]},
       {"id": 12, "name": "Goal", "layer": 2,
        "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "LevelFlag"}, {"type": "TriggerLast"},
                       {"type": "DrawBoxCollider"}]}
     ]}
  ]
})";

class FlowSceneData : public FlowTest {};

TEST_F(FlowSceneData, ALevelAssetWiresEveryFlowReference) {
  // Written by hand because WriteLevelAssets() makes levels that hold a director and nothing else.
  WriteAsset("test/level0.json", kLevel);
  catalog["test/level0"] = "test/level0.json";
  WriteUIAssets();
  WriteAsset("Resources/GameDatas/levelconfigs.json", R"([{"level": 0, "sub_level": 0, "path": "test/level0"}])");
  // The order matches BringUpWithLevels(): the files above must exist before the tables and the UI
  // module load.
  StartArchive();
  ASSERT_NO_FATAL_FAILURE(LoadModule(*GameLib::TablesModule::Instance()));
  ASSERT_NO_FATAL_FAILURE(LoadModule(ui()));
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(0));

  LevelStageDirector* director = LevelStageDirector::Current();
  // The assertions in this test stop it where the next lines would otherwise follow a null pointer
  // or index an empty list.
  ASSERT_NE(director, nullptr);
  ASSERT_EQ(director->levelCuts.size(), 1u);
  const LevelNs::LevelCut& cut = *director->levelCuts[0];
  ASSERT_TRUE(cut.cutCamera);
  EXPECT_EQ(cut.cutCamera->name(), "Cam");
  // The asset's 5 differs from the default of 2, so the check shows that the value was read from
  // the text.
  EXPECT_EQ(cut.cutCamera->gameObject()->GetComponent<CameraNs::LockCamera>()->m_LockType, 5);
  EXPECT_EQ(cut.enterRegion->name(), "Region");
  ASSERT_EQ(cut.enterActiveGo.size(), 1u);
  EXPECT_EQ(cut.enterActiveGo[0]->name(), "Shown");
  ASSERT_NE(director->StartPoint(), nullptr);
  // The start point has an override position, so GetPoint() must give "StartSpot" and not the
  // checkpoint's own object, "Start".
  EXPECT_EQ(director->StartPoint()->GetPoint()->name(), "StartSpot");
  // No component refers to the platform, so it is found by its path below the level's root, the
  // object that carries the director.
  eng::Transform* oneWay = director->transform()->Find("Cut0/OneWay");
  ASSERT_NE(oneWay, nullptr);
  auto* platform = oneWay->gameObject()->GetComponent<UnidirPlatform>();
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(platform->platform->name(), "Solid");
  // The asset does not switch the solid box off. The platform does so when it is enabled, which
  // works only if its reference is resolved by then.
  EXPECT_FALSE(platform->platform->enabled()) << "passable once enabled";
  EXPECT_EQ(platform->colliderTop->name(), "Top");
  // The spikes and the goal are not looked up above, so trouble in loading their components would
  // show only in this check.
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace flowtest
