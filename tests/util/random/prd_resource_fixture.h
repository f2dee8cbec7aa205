#pragma once
// A headless engine whose built-in resources come from a folder of the test's own, so each test writes the "prd"
// table it needs (or none).
#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "engine/scene/asset_paths.h"
#include "support/headless_fixture.h"

namespace randomtest {

class PrdResourceTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    eng::AssetPaths::SetRoot(dataFolder() / "assets");
    std::filesystem::create_directories(dataFolder() / "assets" / "Resources");
  }

  void WritePrd(const std::string& xml) {
    eng::Files::ReplaceAllBytes(dataFolder() / "assets" / "Resources" / "prd.xml", xml);
  }

  // One row per (p, c) text pair, as the shipped table writes them.
  static std::string Row(const std::string& p, const std::string& c) {
    return "<item><p>" + p + "</p><c>" + c + "</c></item>";
  }
  static std::string Table(const std::string& rows) { return "<root>" + rows + "</root>"; }
};

}  // namespace randomtest
