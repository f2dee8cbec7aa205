#pragma once
// A headless engine whose built-in resources come from a folder of the test's own, so each test writes the "prd"
// table it needs (or none).
#include <filesystem>
#include <string>

#include "engine/scene/asset_test_fixture.h"

namespace randomtest {

class PrdResourceTest : public scenetest::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    std::filesystem::create_directories(assetRoot() / "Resources");
  }

  void WritePrd(const std::string& xml) { WriteAsset("Resources/prd.xml", xml); }

  // One row per (p, c) text pair, as the shipped table writes them.
  static std::string Row(const std::string& p, const std::string& c) {
    return "<item><p>" + p + "</p><c>" + c + "</c></item>";
  }
  static std::string Table(const std::string& rows) { return "<root>" + rows + "</root>"; }
};

}  // namespace randomtest
