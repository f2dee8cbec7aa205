#include "levels/shipped_level.h"

#include <fstream>

#include "data/config/tables_module.h"
#include "engine/scene/asset_paths.h"
#include "input/input_manager.h"

namespace leveltest {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// What the levels are made of; the start scene and the screens stay the test bed's.
bool IsLevelContent(const std::string& address) {
  for (const char* prefix : {"levels/", "materials/", "sprites/", "curves/"}) {
    if (address.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

}  // namespace

std::filesystem::path ShippedLevelTest::ShippedRoot() {
  const std::filesystem::path chosen = eng::AssetPaths::Root();
  eng::AssetPaths::ResetForTests();
  std::filesystem::path shipped = eng::AssetPaths::Root();
  eng::AssetPaths::SetRoot(chosen);
  return shipped;
}

nlohmann::json ShippedLevelTest::LevelFile(int level) {
  return ReadJson(ShippedRoot() / "levels" / ("level" + std::to_string(level) + ".json"));
}

void ShippedLevelTest::SetUp() {
  FlowTest::SetUp();
  const std::filesystem::path shipped = ShippedRoot();
  for (const char* folder : {"levels", "materials", "sprites", "curves"}) {
    std::filesystem::copy(shipped / folder, assetRoot() / folder, std::filesystem::copy_options::recursive);
  }
  const nlohmann::json shippedCatalog = ReadJson(shipped / "catalog.json");
  for (const auto& [address, path] : shippedCatalog["assets"].items()) {
    if (IsLevelContent(address)) catalog[address] = path.get<std::string>();
  }
  WriteLevelAssets({});
  std::filesystem::copy_file(shipped / "Resources/GameDatas/levelconfigs.json",
                             assetRoot() / "Resources/GameDatas/levelconfigs.json",
                             std::filesystem::copy_options::overwrite_existing);
  StartArchive();
  ASSERT_NO_FATAL_FAILURE(LoadModule(*GameLib::TablesModule::Instance()));
  ASSERT_NO_FATAL_FAILURE(LoadModule(ui()));
  ASSERT_NO_FATAL_FAILURE(LoadModule(*InputNs::InputManager::Instance()));
  ListenToEvents();
}

bool ShippedLevelTest::Play(const RunStep& step) {
  if (!HoldKeys(step.keys)) return false;
  RunFrames(step.frames);
  return true;
}

}  // namespace leveltest
