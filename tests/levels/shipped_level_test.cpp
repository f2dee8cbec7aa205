// Every shipped level entered through the level director as the hall enters it: it loads with no error, every
// reference in its file resolves, the player stands at the first checkpoint inside the first cut, and the level's
// own scripted run (kept in runs/) reaches its goal flag. The walls that wear a shade open only to the light their
// mirror or prism brings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "levels/shipped_level.h"

namespace leveltest {
namespace {

using GameLib::UIType;
using LevelNs::LevelStageDirector;

// The component types of each object of the file, by id.
void CollectIds(const nlohmann::json& node, std::map<int, std::set<std::string>>& ids) {
  std::set<std::string>& types = ids[node.at("id").get<int>()];
  for (const nlohmann::json& component : node.at("components")) types.insert(component.at("type").get<std::string>());
  if (node.contains("children")) {
    for (const nlohmann::json& child : node["children"]) CollectIds(child, ids);
  }
}

// Each "#id" or "#id:Type" that names no object, or no such component on it, and each address with no catalog entry.
void CollectBroken(const nlohmann::json& value, const std::map<int, std::set<std::string>>& ids,
                   const std::map<std::string, std::string>& catalog, std::vector<std::string>& broken) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (!text.empty() && text[0] == '#') {
      const std::size_t colon = text.find(':');
      const int id = std::stoi(text.substr(1, colon));
      const auto it = ids.find(id);
      if (it == ids.end() || (colon != std::string::npos && !it->second.count(text.substr(colon + 1)))) {
        broken.push_back(text);
      }
    } else if (text.find('/') != std::string::npos && !catalog.count(text)) {
      broken.push_back(text);
    }
  } else if (value.is_structured()) {
    for (const nlohmann::json& item : value) CollectBroken(item, ids, catalog, broken);
  }
}

const nlohmann::json* FindNamed(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (node.contains("children")) {
    for (const nlohmann::json& child : node["children"]) {
      if (const nlohmann::json* found = FindNamed(child, name)) return found;
    }
  }
  return nullptr;
}

class ShippedLevel : public ShippedLevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, EntersWithNoErrorAndEveryReferenceResolves) {
  const nlohmann::json file = LevelFile(GetParam());
  ASSERT_FALSE(file.is_discarded());
  std::map<int, std::set<std::string>> ids;
  CollectIds(file, ids);
  std::vector<std::string> broken;
  CollectBroken(file, ids, catalog, broken);
  EXPECT_TRUE(broken.empty()) << testing::PrintToString(broken);

  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(GetParam()));
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
  LevelStageDirector* director = LevelStageDirector::Current();
  ASSERT_NE(director, nullptr);
  EXPECT_EQ(director->gameObject()->name(), "Level" + std::to_string(GetParam()));
  ASSERT_GE(director->levelCuts.size(), 2u);
  for (const eng::Ref<LevelNs::LevelCut>& cut : director->levelCuts) {
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->cutCamera) << cut->name();
    EXPECT_TRUE(cut->enterRegion) << cut->name();
    EXPECT_FALSE(cut->checkPoints.empty()) << cut->name();
    EXPECT_EQ(cut->enterRegion->gameObject()->layer(), 2) << cut->name() << ": trigger volumes sit on layer 2";
    // As written, before the level is entered: the camera and the shown objects start inactive.
    const nlohmann::json* camera = FindNamed(file, cut->cutCamera->gameObject()->name());
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->value("active", true)) << cut->name();
    for (const eng::Ref<eng::GameObject>& shown : cut->enterActiveGo) {
      ASSERT_TRUE(shown);
      const nlohmann::json* node = FindNamed(file, shown->name());
      ASSERT_NE(node, nullptr);
      EXPECT_FALSE(node->value("active", true)) << shown->name();
    }
  }
  EXPECT_TRUE(director->playerObject);
}

TEST_P(ShippedLevel, ThePlayerStandsAtTheFirstCheckpointInsideTheFirstCut) {
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(GetParam()));
  LevelStageDirector* director = LevelStageDirector::Current();
  ASSERT_NE(director, nullptr);
  ASSERT_NE(player(), nullptr);
  const LevelNs::CheckPoint* start = director->StartPoint();
  ASSERT_NE(start, nullptr);
  const eng::Vector3 at = player()->transform()->position();
  const eng::Vector3 point = start->GetPoint()->position();
  EXPECT_NEAR(at.x, point.x, 0.05f);
  EXPECT_NEAR(at.y, point.y, 0.05f);
  EXPECT_EQ(player()->CurrentState(), PlayerStateEnum::Idle) << "standing on the ground";
  EXPECT_EQ(director->currentCut.get(), director->levelCuts.front().get()) << "inside the first cut's region";
  EXPECT_TRUE(director->levelCuts.front()->cutCamera->gameObject()->activeSelf());
  EXPECT_FALSE(director->levelCuts[1]->cutCamera->gameObject()->activeSelf());
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_P(ShippedLevel, ItsScriptedRunReachesTheGoalFlag) {
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(GetParam()));
  const std::vector<RunStep> run = ReadRun(GetParam());
  ASSERT_FALSE(run.empty());
  const UIType won = GetParam() + 1 < kShippedLevelCount ? UIType::LevelResultUI : UIType::EndUI;
  for (std::size_t i = 0; i < run.size() && LoadsOf(won) == 0; ++i) {
    ASSERT_TRUE(Play(run[i])) << "step " << i;
  }
  const eng::Vector3 at = player()->transform()->position();
  ASSERT_EQ(LoadsOf(won), 1) << "the run ended at (" << at.x << ", " << at.y << ")";
  const auto archive = SavedMessage<ArchiveNs::LevelArchive>();
  ASSERT_TRUE(archive.has_value());
  EXPECT_EQ(archive->unlocklevelindex(), GetParam() + 1);
  const bool carriesEarlyEnd = LevelFile(GetParam()).dump().find("\"TriggerLast\"") != std::string::npos;
  EXPECT_EQ(LoadsOf(UIType::EndUIEarly), carriesEarlyEnd ? 1 : 0) << "the run passes the early-end trigger";
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

// The levels whose wall only the light opens: the same run with the light keys left out stays short of the goal.
class LightOpenedLevel : public ShippedLevel {};

TEST_P(LightOpenedLevel, TheRunWithoutTheLightStaysShortOfTheGoal) {
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(GetParam()));
  for (RunStep step : ReadRun(GetParam())) {
    std::erase_if(step.keys, [](const std::string& key) { return key == "J" || key == "H"; });
    ASSERT_TRUE(Play(step));
  }
  EXPECT_EQ(LoadsOf(UIType::LevelResultUI) + LoadsOf(UIType::EndUI), 0);
  EXPECT_FALSE(SavedMessage<ArchiveNs::LevelArchive>().has_value()) << "nothing won, nothing saved";
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

// The walls that wear a shade on the player's side, and the one piece that brings the light to each some other way:
// the mirror over a skylight, or the prism on the floor before it.
struct ShadedWall {
  int level;
  const char* wall;
  float wallLeft;
  const char* opener;
};

const ShadedWall kShadedWalls[] = {{1, "SkylightWall", 26.0f, "SkylightMirror"},
                                   {2, "DoorWall", 25.0f, "DoorPrism"},
                                   {3, "SkylightWall", 30.0f, "SkylightMirror"},
                                   {4, "DoorWall", 23.0f, "DoorPrism"}};

class ShadedWallTest : public ShippedLevelTest, public ::testing::WithParamInterface<ShadedWall> {
 protected:
  void ExpectHeldAtTheWall() {
    EXPECT_LT(player()->transform()->position().x, GetParam().wallLeft) << "held up at the shade";
    EXPECT_EQ(LoadsOf(UIType::LevelResultUI) + LoadsOf(UIType::EndUI), 0);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
  }
};

// The light dropped right before the wall and aimed straight at it stops at the shade: the wall stays closed.
TEST_P(ShadedWallTest, ALightAimedStraightAtItLeavesItClosed) {
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(GetParam().level));
  player()->transform()->SetPosition(eng::Vector2(GetParam().wallLeft - 1.5f, 0.5f));
  for (const RunStep& step : std::vector<RunStep>{{{}, 20}, {{"J"}, 1}, {{}, 2}, {{"H"}, 1}, {{}, 5}, {{"D"}, 300}}) {
    ASSERT_TRUE(Play(step));
  }
  ExpectHeldAtTheWall();
}

// The level's own run, which gets through (ItsScriptedRunReachesTheGoalFlag), stays held at the wall when the mirror
// or the prism is switched off: nothing else brings the light there.
TEST_P(ShadedWallTest, WithoutItsMirrorOrPrismTheLevelsRunStaysHeldAtIt) {
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(GetParam().level));
  LevelStageDirector* director = LevelStageDirector::Current();
  ASSERT_NE(director, nullptr);
  eng::GameObject* opener = FindInLevel(*director->transform(), GetParam().opener);
  ASSERT_NE(opener, nullptr);
  ASSERT_NE(FindInLevel(*director->transform(), GetParam().wall), nullptr);
  opener->SetActive(false);
  for (const RunStep& step : ReadRun(GetParam().level)) ASSERT_TRUE(Play(step));
  ExpectHeldAtTheWall();
}

// The one-way ledge of "First Light" (x from -4 to -1, its top at y = 2): jumped through from below, landed on from
// above.
TEST_F(ShippedLevelTest, TheLedgeIsPassedFromBelowAndCarriesThePlayerFromAbove) {
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(0));
  player()->transform()->SetPosition(eng::Vector2(-2.5f, 0.5f));
  ASSERT_TRUE(Play({{}, 10}));
  float highest = 0.0f;
  ASSERT_TRUE(Play({{"K"}, 1}));
  for (int i = 0; i < 150; ++i) {
    ASSERT_TRUE(Play({{}, 1}));
    highest = std::max(highest, player()->transform()->position().y);
  }
  EXPECT_GT(highest, 3.0f) << "rose through the ledge";
  EXPECT_NEAR(player()->transform()->position().y, 2.5f, 0.05f) << "and came to stand on it";
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShadedWallTest, ::testing::ValuesIn(kShadedWalls),
                         [](const ::testing::TestParamInfo<ShadedWall>& info) {
                           return "Level" + std::to_string(info.param.level) + info.param.opener;
                         });

INSTANTIATE_TEST_SUITE_P(Levels, LightOpenedLevel, ::testing::Values(0, 1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(0, kShippedLevelCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace leveltest
