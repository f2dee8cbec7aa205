/*
 * Prepares a test bed that plays the shipped levels, and gives tests the means to drive and
 * inspect them. Set-up copies the level content and its catalog entries into the test's own asset
 * root, puts the shipped level table in place, and only then loads the modules. Tests replay key
 * steps, move the player to a cut, take screenshots or look up objects by name.
 */
#include "levels/shipped_level.h"

#include <cstdlib>
#include <fstream>

#include "data/config/tables_module.h"
#include "engine/render/render_system.h"
#include "engine/scene/asset_paths.h"
#include "flow/level/level_cut.h"
#include "flow/level/level_stage_director.h"
#include "input/input_manager.h"

namespace leveltest {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// The folders of what the levels are made of, with their button prompts' tables, glyphs and caption font; the start
// scene and the screens stay the test bed's.
constexpr const char* kLevelContentFolders[] = {"levels", "materials", "sprites", "curves", "input", "prompts",
                                                "fonts"};

// The slash is part of the prefix, so "input/InputConfig" matches the folder "input" while an
// address such as "inputs/x" does not. Only a match at position 0 counts.
bool IsLevelContent(const std::string& address) {
  for (const std::string folder : kLevelContentFolders) {
    const std::string prefix = folder + "/";
    if (address.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

}  // namespace

// The test bed has pointed the asset root at its own folder, so the root is reset just long enough
// to read the default and then put back. Code that resolves assets between those calls would look
// in the wrong place.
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
  for (const char* folder : kLevelContentFolders) {
    // An existing folder is merged into, but an existing file makes the copy throw, so the test
    // bed must not already have a file of the same name here.
    std::filesystem::copy(shipped / folder, assetRoot() / folder, std::filesystem::copy_options::recursive);
  }
  const nlohmann::json shippedCatalog = ReadJson(shipped / "catalog.json");
  for (const auto& [address, path] : shippedCatalog["assets"].items()) {
    if (IsLevelContent(address)) catalog[address] = path.get<std::string>();
  }
  WriteLevelAssets({});
  // Comes after WriteLevelAssets and overwrites, so the shipped table is the one left in place
  // when the tables module loads.
  std::filesystem::copy_file(shipped / "Resources/GameDatas/levelconfigs.json",
                             assetRoot() / "Resources/GameDatas/levelconfigs.json",
                             std::filesystem::copy_options::overwrite_existing);
  StartArchive();
  ASSERT_NO_FATAL_FAILURE(LoadModule(*GameLib::TablesModule::Instance()));
  ASSERT_NO_FATAL_FAILURE(LoadModule(ui()));
  ASSERT_NO_FATAL_FAILURE(LoadModule(*InputNs::InputManager::Instance()));
  ListenToEvents();
}

// The keys stay down afterwards, until a later step leaves them out. With an unknown name no
// frames run, though the known keys have already changed.
bool ShippedLevelTest::Play(const RunStep& step) {
  if (!HoldKeys(step.keys)) return false;
  RunFrames(step.frames);
  return true;
}

bool ShippedLevelTest::StandInCut(int cut) {
  LevelNs::LevelStageDirector* director = LevelNs::LevelStageDirector::Current();
  // A negative cut turns into a huge unsigned number in the cast, so this one comparison rejects
  // both ends of the range.
  if (!director || static_cast<std::size_t>(cut) >= director->levelCuts.size()) return false;
  const LevelNs::LevelCut& shown = *director->levelCuts[static_cast<std::size_t>(cut)];
  if (shown.checkPoints.empty()) return false;
  if (director->currentCut.get() != &shown) {
    player()->transform()->SetPosition(shown.checkPoints.front()->GetPoint()->position());
    RunFrames(180);
  }
  return director->currentCut.get() == &shown;
}

// The copy's target folder must already exist, or copy_file throws; a picture of the same name
// from an earlier run is replaced.
std::filesystem::path ShippedLevelTest::Shoot(const std::string& fileName) {
  const std::filesystem::path file = dataFolder() / fileName;
  if (!eng::RenderSystem::Current().SaveScreenshot(file)) return {};
  if (const char* keep = std::getenv("LUMENFOLD_SCREENSHOT_DIR")) {
    std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  return file;
}

// Searches depth first, each child's whole subtree before its next sibling, so the first match in
// that order wins when names repeat. The starting transform itself is not compared.
eng::GameObject* ShippedLevelTest::FindInLevel(const eng::Transform& below, const std::string& name) {
  for (eng::Transform* child : below.children()) {
    if (child->gameObject()->name() == name) return child->gameObject();
    if (eng::GameObject* found = FindInLevel(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace leveltest
