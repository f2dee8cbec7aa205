#pragma once
// A headless test whose asset root is a fresh folder inside the test's temporary data folder.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/asset_paths.h"
#include "scene_test_types.h"
#include "support/headless_fixture.h"

namespace scenetest {

class AssetTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterSceneTestTypes();
    trace.clear();
    root_ = dataFolder() / "assets";
    std::filesystem::create_directories(root_);
    eng::AssetPaths::SetRoot(root_);
  }

  void WriteAsset(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // A catalog of address -> path, with an optional start scene.
  void WriteCatalog(const std::map<std::string, std::string>& assets, const std::string& startScene = "") {
    nlohmann::json catalog = {{"startScene", startScene}, {"assets", assets}};
    WriteAsset("catalog.json", catalog.dump());
  }

  const std::filesystem::path& assetRoot() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace scenetest
