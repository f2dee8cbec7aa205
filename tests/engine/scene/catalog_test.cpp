/*
 * Checks how a catalog, JSON that maps addresses to file paths and may name a start scene, is
 * parsed and looked up. Most cases pass text straight to Parse, while those using Current read the
 * file in the asset root, which the fixture points at a fresh folder before each test. The
 * malformed cases form a table that compares whole error texts, so rewording a message means
 * changing its row too.
 */
#include "engine/scene/catalog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "asset_test_fixture.h"
#include "engine/scene/asset_error.h"

namespace {

using eng::Catalog;

class CatalogTest : public scenetest::AssetTest {};

TEST_F(CatalogTest, AnswersPathsAndTheStartScene) {
  const Catalog catalog = Catalog::Parse(
      R"({"startScene": "hall", "assets": {"hall": "levels/hall.json", "ui/menu": "ui/menu.json"}})");
  EXPECT_EQ(catalog.startScene(), "hall");
  ASSERT_NE(catalog.PathOf("ui/menu"), nullptr);
  EXPECT_EQ(*catalog.PathOf("ui/menu"), "ui/menu.json");
  // An unknown address gives null and no exception, so a caller has to test the pointer before
  // reading through it.
  EXPECT_EQ(catalog.PathOf("nothing"), nullptr);
}

TEST_F(CatalogTest, KeysAreOptional) {
  const Catalog catalog = Catalog::Parse("{}");
  EXPECT_EQ(catalog.startScene(), "");
  EXPECT_TRUE(catalog.assets().empty());
}

TEST_F(CatalogTest, CurrentReadsTheRootsFileAndFollowsARootChange) {
  WriteCatalog({{"a", "a.json"}});
  EXPECT_NE(Catalog::Current().PathOf("a"), nullptr);
  const std::filesystem::path other = dataFolder() / "other";
  std::filesystem::create_directories(other);
  // The new folder exists but holds no catalog. A catalog still held from the first root would
  // show up here as a missing exception.
  eng::AssetPaths::SetRoot(other);
  EXPECT_THROW(Catalog::Current(), eng::AssetError) << "no catalog in the new root";
}

TEST_F(CatalogTest, DefaultRootIsTheAssetsFolderBesideTheExecutableWithTheShippedCatalog) {
  // Undoes the SetRoot call made by the fixture, so that the default root is what gets tested.
  eng::AssetPaths::ResetForTests();
  char exe[4096] = {};
  // readlink writes no terminating zero. The zeroed buffer and the size reduced by one leave room
  // for it, so exe can be read as a string.
  ASSERT_GT(::readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
  EXPECT_EQ(eng::AssetPaths::Root(), std::filesystem::path(exe).parent_path() / "assets");
  EXPECT_EQ(Catalog::Current().startScene(), "scenes/start");
  EXPECT_NE(Catalog::Current().PathOf(Catalog::Current().startScene()), nullptr);
}

// The label becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores. The message is the complete expected text, not a fragment.
struct MalformedCatalog {
  const char* label;
  const char* text;
  const char* message;
};

class CatalogMalformed : public CatalogTest, public ::testing::WithParamInterface<MalformedCatalog> {};

TEST_P(CatalogMalformed, NamesTheFileAndTheProblem) {
  try {
    // The result is dropped because the exception is what matters. One of another type passes the
    // catch below and fails the test as well.
    Catalog::Parse(GetParam().text);
    FAIL() << "accepted";
  } catch (const eng::AssetError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// In the first row the text is 12 bytes long, so the parser meets the end of input at byte 13,
// counting from one. The last row fails because a start scene that is named must also be listed,
// whereas leaving it out is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogMalformed,
    ::testing::Values(
        MalformedCatalog{"not_json", "{\"assets\": {", "catalog.json: not valid JSON at byte 13 (line 1)"},
        MalformedCatalog{"top_level", "\"x\"", "catalog.json: expected an object at the top, got string"},
        MalformedCatalog{"start_not_string", R"({"startScene": 3})",
                         "catalog.json: startScene: expected a string, got number"},
        MalformedCatalog{"assets_not_object", R"({"assets": ["a"]})",
                         "catalog.json: assets: expected an object, got array"},
        MalformedCatalog{"path_not_string", R"({"assets": {"a": 1}})",
                         "catalog.json: assets.a: expected a file path, got 1"},
        MalformedCatalog{"empty_path", R"({"assets": {"a": ""}})",
                         "catalog.json: assets.a: expected a file path, got \"\""},
        MalformedCatalog{"empty_address", R"({"assets": {"": "a.json"}})",
                         "catalog.json: assets: an address cannot be empty"},
        MalformedCatalog{"escaping_path", R"({"assets": {"a": "../secret.json"}})",
                         "catalog.json: assets.a: '../secret.json' is not a path inside the asset folder"},
        MalformedCatalog{"absolute_path", R"({"assets": {"a": "/etc/passwd"}})",
                         "catalog.json: assets.a: '/etc/passwd' is not a path inside the asset folder"},
        MalformedCatalog{"unknown_key", R"({"scenes": {}})", "catalog.json: unknown key 'scenes'"},
        MalformedCatalog{"unlisted_start", R"({"startScene": "hall", "assets": {}})",
                         "catalog.json: startScene 'hall' is not an address listed in assets"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
