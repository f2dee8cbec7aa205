/*
 * Writes small asset files and checks how Resources finds, types, caches and reports them. A
 * resource is asked for by its path below Resources/ without the extension, and comes back either
 * as text or as a configuration object whose "$type" tag selects a registered class. Load returns
 * a pointer, or null with a logged reason, while TryLoad returns a status beside the value. The
 * configuration classes must be registered before a file naming them is loaded, which the
 * fixture's SetUp takes care of.
 */
#include "engine/scene/resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asset_test_fixture.h"
#include "engine/scene/asset_error.h"

namespace {

using eng::ResourceStatus;
using eng::Resources;
using eng::TextAsset;

// Used both as a list element and as a single field of LevelConfig. The strings passed in Visit
// are the JSON keys, so renaming one changes the file format.
struct Wave {
  int count = 1;
  std::vector<std::string> enemies;
  template <class V>
  void Visit(V& v) {
    v("count", count);
    v("enemies", enemies);
  }
};

class LevelConfig : public eng::ConfigObject {
 public:
  std::string title = "untitled";
  float timeLimit = 60;
  std::vector<Wave> waves;
  Wave boss;
  template <class V>
  void Visit(V& v) {
    v("title", title);
    v("timeLimit", timeLimit);
    v("waves", waves);
    v("boss", boss);
  }
};

// Gives the tests a second registered type, so that asking for it under the name of a LevelConfig
// file is a type mismatch and not an unknown type.
class AudioConfig : public eng::ConfigObject {
 public:
  float volume = 1;
  template <class V>
  void Visit(V& v) {
    v("volume", volume);
  }
};

class ResourcesTest : public scenetest::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    // The registered string is what "$type" in a file must match, and it is also the name shown in
    // type mismatch messages.
    eng::ConfigObjectRegistry::Register<LevelConfig>("LevelConfig");
    eng::ConfigObjectRegistry::Register<AudioConfig>("AudioConfig");
    WriteAsset("Resources/GameDatas/uiconfigs.json", R"({"panels": 3})");
    WriteAsset("Resources/GameDatas/prd.xml", "<prd><row id=\"1\"/></prd>");
    WriteAsset("Resources/notes.txt", "plain words");
    WriteAsset("Resources/Levels/hall.json", R"({"$type": "LevelConfig", "title": "Hall", "timeLimit": 90,
        "waves": [{"count": 2, "enemies": ["slime"]}, {"enemies": ["bat", "bat"]}], "boss": {"count": 9}})");
  }
};

TEST_F(ResourcesTest, TextResourcesOfEachExtension) {
  struct Case {
    const char* name;
    const char* text;
    const char* leaf;
  };
  // The expected name is the last path segment alone: "GameDatas/prd" gives "prd".
  for (const Case& c : {Case{"GameDatas/uiconfigs", R"({"panels": 3})", "uiconfigs"},
                        Case{"GameDatas/prd", "<prd><row id=\"1\"/></prd>", "prd"},
                        Case{"notes", "plain words", "notes"}}) {
    const TextAsset* text = Resources::Load<TextAsset>(c.name);
    ASSERT_NE(text, nullptr) << c.name;
    EXPECT_EQ(text->text(), c.text);
    EXPECT_EQ(text->name(), c.leaf);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ResourcesTest, CachedPerName) {
  const TextAsset* first = Resources::Load<TextAsset>("notes");
  // Rewriting the file after the first load has no effect: the same pointer comes back and still
  // holds the old text. Code that needs fresh content cannot rely on loading the name again.
  WriteAsset("Resources/notes.txt", "changed");
  EXPECT_EQ(Resources::Load<TextAsset>("notes"), first);
  EXPECT_EQ(first->text(), "plain words");
  const LevelConfig* level = Resources::Load<LevelConfig>("Levels/hall");
  EXPECT_EQ(Resources::Load<LevelConfig>("Levels/hall"), level);
}

TEST_F(ResourcesTest, TypedConfigurationWithNestedRecords) {
  const LevelConfig* level = Resources::Load<LevelConfig>("Levels/hall");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->name(), "hall");
  EXPECT_EQ(level->title, "Hall");
  EXPECT_FLOAT_EQ(level->timeLimit, 90);
  ASSERT_EQ(level->waves.size(), 2u);
  EXPECT_EQ(level->waves[0].count, 2);
  // This wave leaves out "count", so it gets the default 1 of a new Wave and not the 2 of the
  // element before it.
  EXPECT_EQ(level->waves[1].count, 1);
  EXPECT_EQ(level->waves[1].enemies, (std::vector<std::string>{"bat", "bat"}));
  EXPECT_EQ(level->boss.count, 9);
  EXPECT_EQ(Resources::Load<eng::ConfigObject>("Levels/hall"), level) << "the base type finds it too";
}

TEST_F(ResourcesTest, MissingAndWrongTypeAreToldApart) {
  struct Case {
    const char* label;
    // A plain function pointer lets calls with different template arguments share one table; the
    // lambdas convert to it because they capture nothing.
    ResourceStatus (*load)();
    ResourceStatus expected;
  };
  // The last case shows that the rule is one-sided: a configuration file can also be read as text,
  // but a text resource cannot be read as a configuration. JSON without a "$type" counts as the
  // wrong type here, not as malformed.
  const Case cases[] = {
      {"missing text", [] { return Resources::TryLoad<TextAsset>("GameDatas/nothing").status; },
       ResourceStatus::Missing},
      {"missing config", [] { return Resources::TryLoad<LevelConfig>("Levels/nothing").status; },
       ResourceStatus::Missing},
      {"config of another type", [] { return Resources::TryLoad<AudioConfig>("Levels/hall").status; },
       ResourceStatus::WrongType},
      {"plain JSON as a config", [] { return Resources::TryLoad<LevelConfig>("GameDatas/uiconfigs").status; },
       ResourceStatus::WrongType},
      {"XML as a config", [] { return Resources::TryLoad<LevelConfig>("GameDatas/prd").status; },
       ResourceStatus::WrongType},
      {"config as text", [] { return Resources::TryLoad<TextAsset>("Levels/hall").status; },
       ResourceStatus::Found},
  };
  for (const Case& c : cases) EXPECT_EQ(c.load(), c.expected) << c.label;
  EXPECT_TRUE(Errors().empty()) << "TryLoad reports through the status";
}

TEST_F(ResourcesTest, LoadLogsTheNameAndTheReason) {
  EXPECT_EQ(Resources::Load<TextAsset>("GameDatas/nothing"), nullptr);
  EXPECT_EQ(Resources::Load<AudioConfig>("Levels/hall"), nullptr);
  EXPECT_EQ(Resources::Load<LevelConfig>("GameDatas/uiconfigs"), nullptr);
  // Compares the whole list, so each failed Load adds exactly one message, in call order.
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "Resources: 'GameDatas/nothing' not found (looked for Resources/GameDatas/nothing.json, "
                          ".txt and .xml)",
                          "Resources: 'Levels/hall' is of type LevelConfig, not AudioConfig",
                          "Resources: 'GameDatas/uiconfigs' is a text resource, not a configuration object"}));
}

TEST_F(ResourcesTest, MalformedConfigurationIsLoggedAndReported) {
  WriteAsset("Resources/Levels/bad.json", R"({"$type": "LevelConfig", "waves": [{"count": "many"}]})");
  const auto result = Resources::TryLoad<LevelConfig>("Levels/bad");
  EXPECT_EQ(result.status, ResourceStatus::Malformed);
  EXPECT_EQ(result.value, nullptr);
  // Unlike a missing resource or a wrong type, a malformed file is logged even through TryLoad,
  // because the status alone cannot say which field was bad.
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"Resources/Levels/bad.json: waves[0].count: expected a number, got string"}));
}

struct MalformedConfig {
  const char* label;
  const char* text;
  const char* message;
};

class ConfigMalformed : public ResourcesTest, public ::testing::WithParamInterface<MalformedConfig> {};

// Calls the parser directly without writing a file; the path argument only supplies the prefix of
// the message.
TEST_P(ConfigMalformed, ParseNamesTheFileAndTheProblem) {
  try {
    eng::ParseConfigObject(GetParam().text, "Resources/x.json");
    FAIL() << "accepted";
  } catch (const eng::AssetError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// The labels already are valid gtest names and are passed on unchanged, so a new one may hold only
// letters, digits and underscores. In the last case the title "#1" looks like a prefab reference
// but is accepted as an ordinary string, and the error names the later "waves" field instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigMalformed,
    ::testing::Values(
        MalformedConfig{"not_json", "{\"$type\": ", "Resources/x.json: not valid JSON at byte 11 (line 1)"},
        MalformedConfig{"top_level", "[]", "Resources/x.json: expected an object at the top, got array"},
        MalformedConfig{"no_tag", "{}", "Resources/x.json: no \"$type\" naming the configuration type"},
        MalformedConfig{"tag_not_string", R"({"$type": 4})",
                        "Resources/x.json: \"$type\": expected a type name, got 4"},
        MalformedConfig{"unknown_type", R"({"$type": "Nope"})",
                        "Resources/x.json: unknown configuration type 'Nope'"},
        MalformedConfig{"wrong_field", R"({"$type": "LevelConfig", "title": 3})",
                        "Resources/x.json: title: expected a string, got number"},
        MalformedConfig{"nested_record", R"({"$type": "LevelConfig", "boss": []})",
                        "Resources/x.json: boss: expected an object, got array"},
        MalformedConfig{"vector_element", R"({"$type": "LevelConfig", "title": "#1", "waves": [{"enemies": [1]}]})",
                        "Resources/x.json: waves[0].enemies[0]: expected a string, got number"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
