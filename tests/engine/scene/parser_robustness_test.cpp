// Damaged copies of valid files: every parser of outside data answers with AssetError or a result, never with
// another exception or a crash. The damage is seeded, so every run checks the same inputs.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/scene/asset_error.h"
#include "engine/scene/catalog.h"
#include "engine/scene/config_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "scene_test_types.h"
#include "support/headless_fixture.h"

namespace {

// Pairs one plain number with a list of records, so damage to kConfig can land in a scalar, in the
// list or inside a nested record.
class Tuning : public eng::ConfigObject {
 public:
  float gain = 1;
  std::vector<scenetest::Stats> levels;
  template <class V>
  void Visit(V& v) {
    v("gain", gain);
    v("levels", levels);
  }
};

constexpr const char* kPrefab = R"({"objects": [{"id": 1, "name": "a", "layer": 2, "position": [1, 2, 3],
  "components": [{"type": "Everything", "small": 4, "mood": "Angry", "v2": [1, 2], "target": "#2",
                  "peer": "#2:Everything", "targets": ["#1"], "waves": [{"hp": 3, "tags": ["x"]}]},
                 {"type": "Probe", "enabled": false, "watched": "#2:Everything", "value": 9}],
  "children": [{"id": 2, "components": [{"type": "Everything", "ubig": 12}]}]}]})";
constexpr const char* kCatalog = R"({"startScene": "a", "assets": {"a": "levels/a.json", "b": "b.txt"}})";
constexpr const char* kConfig = R"({"$type": "Tuning", "gain": 0.5, "levels": [{"hp": 1, "tags": ["t"]}]})";

// One of: flip a byte, drop a span, duplicate a span, cut the tail.
std::string Damage(const std::string& text, std::mt19937& random) {
  std::string out = text;
  const int edits = 1 + static_cast<int>(random() % 3);
  // An earlier edit can empty the string, for instance a cut at position 0. The loop then stops,
  // because `random() % 0` would be undefined.
  for (int e = 0; e < edits && !out.empty(); ++e) {
    const std::size_t at = random() % out.size();
    // Clamped to what is left after `at`: in a 10-byte string with `at` = 7, a drawn span of 8
    // becomes 3.
    const std::size_t span = std::min<std::size_t>(1 + random() % 8, out.size() - at);
    switch (random() % 4) {
      // The literal holds 17 characters, so index 17 picks its terminating zero and NUL bytes get
      // injected as well. Changing the literal means changing the 18 with it.
      case 0: out[at] = static_cast<char>("{}[]\":,#0-9.ae \x01\xff"[random() % 18]); break;
      case 1: out.erase(at, span); break;
      case 2: out.insert(at, out.substr(at, span)); break;
      default: out.resize(at); break;
    }
  }
  return out;
}

class ParserRobustness : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    scenetest::RegisterSceneTestTypes();
    eng::ConfigObjectRegistry::Register<Tuning>("Tuning");
  }
};

TEST_F(ParserRobustness, DamagedInputsGiveAssetErrorsOnly) {
  // One generator feeds all three inputs in turn, so an extra draw or a reordered call changes
  // every input after it.
  std::mt19937 random(20240601);
  int accepted = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string prefab = Damage(kPrefab, random);
    // Other exception types are not caught, so they leave the test body and gtest reports a
    // failure.
    try {
      const eng::PrefabData data = eng::ParsePrefab(prefab, "fuzz.json");
      // Accepted trees are destroyed at once, so the zero object count after the loop also shows
      // that rejected ones left no objects.
      for (eng::GameObject* root : eng::InstantiateRoots(data)) eng::DestroyImmediate(root);
      ++accepted;
    } catch (const eng::AssetError&) {
    }
    try {
      eng::Catalog::Parse(Damage(kCatalog, random));
    } catch (const eng::AssetError&) {
    }
    try {
      eng::ParseConfigObject(Damage(kConfig, random), "fuzz.json");
    } catch (const eng::AssetError&) {
    }
  }
  EXPECT_EQ(world().objectCount(), 0u);
  EXPECT_GT(accepted, 0) << "some damage is harmless; the success path was exercised too";
}

}  // namespace
