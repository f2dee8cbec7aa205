/*
 * Builds the worlds the flow tests run in: level assets with their table on disk, a two-cut level
 * put together from objects, and a save file written or read directly. Bring-up has a fixed order,
 * with the files written first, then the archive, the tables and the UI module. Entering a level
 * runs frames until the flow gate and the fade are both idle. The level made in code is wired
 * under an inactive root, so its components first enable with their references in place.
 */
#include "flow/flow_level.h"

#include <algorithm>
#include <optional>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/archive/archive_container.h"
#include "data/archive/archive_manager.h"
#include "data/archive/start_archive.h"
#include "data/config/tables_module.h"
#include "engine/core/files.h"
#include "engine/core/transform.h"
#include "flow/flow_types.h"
#include "flow/level/level_flow_gate.h"
#include "ui/fade/fade_manager.h"

namespace flowtest {

using ArchiveNs::ArchiveManager;

void FlowTest::SetUp() {
  UITest::SetUp();
  // Level assets name their components by type, so the types must be registered before a level is
  // loaded.
  RegisterFlowTypes();
  fadeDuration = 0.2f;
  brain = camera->AddComponent<eng::CameraBrain>();
  brain->blendDuration = 0.0f;
}

void FlowTest::StartArchive() { archivetest::StartArchive(); }

void FlowTest::WriteLevelAssets(const std::vector<std::int32_t>& levels) {
  nlohmann::json rows = nlohmann::json::array();
  for (const std::int32_t i : levels) {
    // Level 1 gets the address "test/level1", the file "test/level1.json" and a table row with
    // level 1, sub-level 0. The same address has to stand in the catalog and in the row, or the
    // level cannot be found.
    const std::string address = "test/level" + std::to_string(i);
    const nlohmann::json level = {{"id", 1},
                                  {"name", "Level" + std::to_string(i)},
                                  {"components", {{{"type", "LevelStageDirector"}}}}};
    WriteAsset(address + ".json", level.dump());
    catalog[address] = address + ".json";
    rows.push_back({{"level", i}, {"sub_level", 0}, {"path", address}});
  }
  WriteUIAssets();
  WriteAsset("Resources/GameDatas/levelconfigs.json", rows.dump());
}

void FlowTest::BringUpWithLevels(const std::vector<std::int32_t>& levels) {
  WriteLevelAssets(levels);
  StartArchive();
  // A fatal failure inside a helper ends only that helper, so each load is checked here; without
  // this the UI module would load on top of failed tables.
  ASSERT_NO_FATAL_FAILURE(LoadModule(*GameLib::TablesModule::Instance()));
  ASSERT_NO_FATAL_FAILURE(LoadModule(ui()));
}

bool FlowTest::FlowSettled() const {
  // Both must be over: a free gate alone would let a test go on under a running fade.
  return !LevelNs::LevelFlowGate::Busy() && fadeState() == UI::FadeState::None;
}

void FlowTest::EnterAndSettle(std::int32_t level) {
  LevelNs::LevelStageDirector::EnterLevel(level);
  // Gives up after 300 frames. The failure ends only this function, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(RunUntil([&] { return FlowSettled(); }, 300));
}

Cut FlowTest::BuildCut(const std::string& name, eng::Transform* parent, float centreX,
                       std::vector<float> checkPointXs) {
  Cut cut;
  eng::GameObject* object = eng::GameObject::Create(name);
  object->transform()->SetParent(parent, false);
  eng::GameObject* region = eng::GameObject::Create(name + ".region");
  region->SetLayer(2);
  region->transform()->SetParent(object->transform(), false);
  region->transform()->SetPosition(eng::Vector2(centreX, 3.0f));
  cut.region = region->AddComponent<eng::BoxCollider2D>();
  // Centred at y = 3, the region spans y from 0 to 6 and so starts at ground level; with centreX =
  // 20 it covers x from 10 to 30.
  cut.region->SetSize({20.0f, 6.0f});
  cut.region->SetIsTrigger(true);
  for (std::size_t i = 0; i < checkPointXs.size(); ++i) {
    eng::GameObject* point = eng::GameObject::Create(name + ".cp" + std::to_string(i));
    point->SetLayer(2);
    point->transform()->SetParent(object->transform(), false);
    point->transform()->SetPosition(eng::Vector2(checkPointXs[i], playertest::kStandY));
    auto* box = point->AddComponent<eng::BoxCollider2D>();
    box->SetIsTrigger(true);
    cut.checkPoints.push_back(point->AddComponent<LevelNs::CheckPoint>());
  }
  eng::GameObject* shown = eng::GameObject::Create(name + ".go");
  shown->transform()->SetParent(object->transform(), false);
  // Switched off before the recorder is added, so the trace holds no note until the cut shows the
  // object. The camera below is handled the same way.
  shown->SetActive(false);
  shown->AddComponent<ShowRecorder>();
  cut.shown.push_back(shown);

  eng::GameObject* camera = eng::GameObject::Create(name + ".cam");
  camera->transform()->SetParent(object->transform(), false);
  camera->transform()->SetPosition(eng::Vector3(centreX, 3.0f, -10.0f));
  camera->SetActive(false);
  cut.camera = camera->AddComponent<eng::VirtualCamera>();
  camera->AddComponent<ShowRecorder>();

  cut.cut = object->AddComponent<LevelNs::LevelCut>();
  cut.cut->cutCamera = cut.camera;
  cut.cut->enterRegion = cut.region;
  cut.cut->enterActiveGo = {shown};
  for (LevelNs::CheckPoint* point : cut.checkPoints) cut.cut->checkPoints.emplace_back(point);
  return cut;
}

CodeLevel FlowTest::BuildCodeLevel() {
  CodeLevel level;
  level.root = eng::GameObject::Create("Level");
  // Nothing in the level enables until the root is activated at the end; activated earlier, the
  // director would enable with an empty list of cuts.
  level.root->SetActive(false);
  eng::GameObject* ground = eng::GameObject::Create("Ground");
  ground->transform()->SetParent(level.root->transform(), false);
  // One unit high and centred at -0.5, the ground has its top at y = 0. Its width of 80 covers x
  // from -30 to 50, well past both cuts.
  ground->transform()->SetPosition(eng::Vector2(10.0f, -0.5f));
  ground->AddComponent<eng::BoxCollider2D>()->SetSize({80.0f, 1.0f});
  level.a = BuildCut("A", level.root->transform(), 0.0f, {kStartX, 5.0f});
  level.b = BuildCut("B", level.root->transform(), 20.0f, {15.0f});
  level.director = level.root->AddComponent<LevelNs::LevelStageDirector>();
  level.director->levelCuts = {level.a.cut, level.b.cut};
  level.root->SetActive(true);
  return level;
}

playertest::PlayerParts FlowTest::SpawnPlayer(eng::Vector2 position) {
  playertest::PlayerParts player = playertest::BuildPlayer(position);
  RunFrames(3);
  return player;
}

void FlowTest::Teleport(const playertest::PlayerParts& player, eng::Vector2 position, int frames) {
  // The transform jumps at once, but contacts are noticed only when frames run, so a call with no
  // frames would begin none.
  player.object->transform()->SetPosition(position);
  RunFrames(frames);
}

// Writes a container with one entry, keyed by the message's full name, which is also the key
// SavedMessage() looks for. The whole file is replaced, so anything saved before is lost.
void FlowTest::WriteSavedLevelArchive(const ArchiveNs::LevelArchive& archive) const {
  const std::vector<ArchiveNs::ArchiveEntry> entries = {
      {ArchiveNs::LevelArchive::descriptor()->full_name(), archive.SerializeAsString()}};
  const std::string bytes = ArchiveNs::WriteArchiveContainer(entries);
  eng::Files::ReplaceAllBytes(dataFolder() / "UserSave", bytes);
}

// Opens the file anew on each call, so the result is what was saved and not what the archive holds
// in memory. A missing file and a missing key both give nullopt.
std::optional<std::string> FlowTest::SavedPayload(const std::string& key) const {
  const std::filesystem::path file = dataFolder() / "UserSave";
  if (!std::filesystem::exists(file)) return std::nullopt;
  for (const auto& entry : ArchiveNs::ReadArchiveContainer(eng::Files::ReadAllBytes(file)).entries) {
    if (entry.key == key) return entry.payload;
  }
  return std::nullopt;
}

int FlowTest::LoadsOf(UIType type) const {
  // Entries are compared as whole strings, such as "OnUILoad EndUIEarly", so the frame numbers
  // have to be stripped from the trace first.
  const std::string wanted = "OnUILoad " + eng::EnumName(type);
  const uitest::Trace entries = uitest::WithoutFrames();
  return static_cast<int>(std::count(entries.begin(), entries.end(), wanted));
}

}  // namespace flowtest
