/*
 * Checks the two ways to copy a live object tree: cloning it in memory, and dumping it to prefab
 * JSON that can be parsed back. Tests build a source tree from JSON or by hand, copy it, then
 * compare fields, references, placement and hook calls. References that point inside the tree must
 * follow the copy; those that point outside stay as they are in a clone and become null in a dump.
 * Hook calls land in a shared trace, which tests clear just before the step they examine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "scene_test_types.h"
#include "support/headless_fixture.h"

namespace {

using eng::GameObject;
using scenetest::Everything;
using scenetest::Probe;

class CloneTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Runs again for every test, which is fine because registering the same name and type twice is
    // accepted.
    scenetest::RegisterSceneTestTypes();
    scenetest::trace.clear();
  }

  GameObject* Build(const std::string& text) {
    prefabs_.push_back(eng::PrefabAsset::Parse(text, "prefabs/test.json"));
    return eng::Instantiate(*prefabs_.back());
  }

  // Owns every asset parsed by Build until the test ends, since Build hands back only the object.
  std::vector<std::unique_ptr<eng::PrefabAsset>> prefabs_;
};

// Holds each form of reference: an object ("#2"), a component by type ("#2:Everything"), a
// transform ("#2:Transform") and a list that includes the root itself. The child's Probe watches a
// component on its own object.
constexpr const char* kTree = R"({
  "id": 1, "name": "hero",
  "components": [{"type": "Everything", "label": "root", "target": "#2", "peer": "#2:Everything",
                  "anchor": "#2:Transform", "targets": ["#1", "#2"], "stats": {"hp": 7, "tags": ["t"]},
                  "waves": [{"hp": 3}]}],
  "children": [{"id": 2, "name": "arm", "position": [1, 0, 0],
                "components": [{"type": "Everything", "label": "arm"}, {"type": "Probe", "watched": "#2:Everything"}]}]
})";

TEST_F(CloneTest, ReferencesIntoTheTreeFollowTheCloneAndOthersStay) {
  GameObject* original = Build(kTree);
  GameObject* outsider = GameObject::Create("outsider");
  auto* source = original->GetComponent<Everything>();
  // Becomes the third entry, after "#1" and "#2" from the JSON, and is the one reference that
  // leaves the tree.
  source->targets.emplace_back(outsider);

  GameObject* clone = eng::Instantiate(original);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->name(), "hero (Clone)");
  ASSERT_EQ(clone->transform()->childCount(), 1);
  GameObject* arm = clone->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(arm->name(), "arm") << "only the root gets the suffix";

  auto* copy = clone->GetComponent<Everything>();
  EXPECT_EQ(copy->label, "root");
  EXPECT_EQ(copy->stats.hp, 7);
  EXPECT_EQ(copy->stats.tags, (std::vector<std::string>{"t"}));
  ASSERT_EQ(copy->waves.size(), 1u);
  EXPECT_EQ(copy->waves[0].hp, 3);
  // A plain pointer copy would still lead to the source's own arm, so this and the next checks
  // compare with objects found by walking the clone.
  EXPECT_EQ(copy->target.get(), arm);
  EXPECT_EQ(copy->peer.get(), arm->GetComponent<Everything>());
  EXPECT_EQ(copy->anchor.get(), arm->transform());
  ASSERT_EQ(copy->targets.size(), 3u);
  EXPECT_EQ(copy->targets[0].get(), clone);
  EXPECT_EQ(copy->targets[1].get(), arm);
  EXPECT_EQ(copy->targets[2].get(), outsider);
  EXPECT_EQ(arm->transform()->localPosition(), eng::Vector3(1, 0, 0));

  // The original is untouched.
  EXPECT_EQ(source->target.get(), original->transform()->GetChild(0)->gameObject());
}

TEST_F(CloneTest, HooksRunAfterTheWholeCloneIsWired) {
  GameObject* original = Build(kTree);
  // Discards whatever building the source recorded, so the trace below belongs to the clone alone.
  scenetest::trace.clear();
  // The labels change after loading. A clone made from the prefab's data instead of the live
  // objects would still say "arm".
  original->GetComponent<Everything>()->label = "changed before cloning";
  original->transform()->GetChild(0)->gameObject()->GetComponent<Everything>()->label = "arm copy";
  GameObject* clone = eng::Instantiate(original);
  // The child carries the tree's only Probe, so these two lines are the complete trace.
  EXPECT_EQ(scenetest::trace, (std::vector<std::string>{"arm.Awake", "arm.OnEnable"}));
  auto* probe = clone->transform()->GetChild(0)->gameObject()->GetComponent<Probe>();
  // Matches the label set above, so the reference and the fields behind it were already copied
  // when the probe read them.
  EXPECT_EQ(probe->seenAtAwake, "arm copy");
  EXPECT_EQ(probe->watched.get(), clone->transform()->GetChild(0)->gameObject()->GetComponent<Everything>());
}

TEST_F(CloneTest, KeepsActivityAndEnabledFlags) {
  GameObject* original = Build(R"({"name": "o", "components": [{"type": "Probe", "enabled": false}],
      "children": [{"name": "off", "active": false, "components": [{"type": "Probe"}]}]})");
  scenetest::trace.clear();
  GameObject* clone = eng::Instantiate(original);
  EXPECT_FALSE(clone->GetComponent<Probe>()->enabled());
  EXPECT_FALSE(clone->transform()->GetChild(0)->gameObject()->activeSelf());
  // The disabled probe gets Awake without OnEnable, and the one on the inactive child gets
  // neither, which leaves a single line. The name in it already has the suffix, so renaming comes
  // before the hooks.
  EXPECT_EQ(scenetest::trace, (std::vector<std::string>{"o (Clone).Awake"}));
}

TEST_F(CloneTest, UnregisteredComponentIsSkippedWithAnErrorNamingItsType) {
  GameObject* original = GameObject::Create("plain");
  original->AddComponent<scenetest::Unregistered>();
  original->AddComponent<Everything>()->label = "kept";
  GameObject* clone = eng::Instantiate(original);
  EXPECT_EQ(clone->GetComponent<scenetest::Unregistered>(), nullptr);
  EXPECT_EQ(clone->GetComponent<Everything>()->label, "kept");
  // The skipped component costs one logged error, and the rest of the clone still goes through.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("'Unregistered'"), std::string::npos) << Errors()[0];
}

TEST_F(CloneTest, PlacementWorldWithoutParentLocalUnderParent) {
  GameObject* holder = GameObject::Create("holder");
  holder->transform()->SetPosition(eng::Vector3(5, 0, 0));
  GameObject* original = GameObject::Create("o");
  original->transform()->SetParent(holder->transform(), false);
  // Local (1, 1, 0) under a holder at (5, 0, 0) puts the object at (6, 1, 0) in the world, which
  // is where a clone without a parent must appear.
  original->transform()->SetLocalPosition(eng::Vector3(1, 1, 0));

  GameObject* free = eng::Instantiate(original);
  EXPECT_EQ(free->transform()->parent(), nullptr);
  EXPECT_EQ(free->transform()->position(), eng::Vector3(6, 1, 0));

  GameObject* other = GameObject::Create("other");
  other->transform()->SetPosition(eng::Vector3(0, 10, 0));
  // With a parent given, the local position is what carries over: (1, 1, 0) under (0, 10, 0) lands
  // at (1, 11, 0), not at the source's world position.
  GameObject* placed = eng::Instantiate(original, other->transform());
  EXPECT_EQ(placed->transform()->parent(), other->transform());
  EXPECT_EQ(placed->transform()->position(), eng::Vector3(1, 11, 0));
}

TEST_F(CloneTest, CloningUnderItselfCopiesTheTreeOnce) {
  GameObject* original = Build(kTree);
  // The new parent is the tree being copied. The clone must hold the arm alone, while the source
  // ends up with the arm and the clone; a copy that walked the children after attaching would meet
  // itself.
  GameObject* clone = eng::Instantiate(original, original->transform());
  EXPECT_EQ(clone->transform()->childCount(), 1);
  EXPECT_EQ(original->transform()->childCount(), 2);
}

TEST_F(CloneTest, NullOriginalThrows) {
  // The cast gives the null a type, so the call resolves to the overload for live objects.
  EXPECT_THROW(eng::Instantiate(static_cast<GameObject*>(nullptr)), std::invalid_argument);
}

// ---------------------------------------------------------------- dump

TEST_F(CloneTest, DumpNumbersObjectsAndWritesReferencesInFileForm) {
  GameObject* original = Build(kTree);
  original->GetComponent<Everything>()->targets.emplace_back(GameObject::Create("outsider"));
  const nlohmann::json dump = eng::DumpPrefab(original);
  EXPECT_EQ(dump["id"], 1);
  EXPECT_EQ(dump["name"], "hero");
  const nlohmann::json& fields = dump["components"][0];
  EXPECT_EQ(fields["type"], "Everything");
  EXPECT_EQ(fields["peer"], "#2:Everything");
  EXPECT_EQ(fields["anchor"], "#2:Transform");
  EXPECT_EQ(fields["targets"], nlohmann::json::parse(R"(["#1", "#2", null])")) << "outside the tree: null";
  // Neither speed nor mood appears in the JSON above, so a dump also writes out fields that still
  // have their default values.
  EXPECT_EQ(fields["speed"], 1.5);
  EXPECT_EQ(fields["mood"], "Calm");
  EXPECT_EQ(dump["children"][0]["position"], nlohmann::json::parse("[1, 0, 0]"));
}

TEST_F(CloneTest, DumpParsesBackIntoTheSameTree) {
  GameObject* original = Build(R"({
    "id": 1, "name": "r", "layer": 4, "rotation": [0, 0, 45], "scale": [1, 2, 1],
    "components": [{"type": "Everything", "flag": true, "small": -3, "speed": 0.1, "color": [0.1, 0.2, 0.3, 0.4],
                    "target": "#5", "mood": "Angry", "waves": [{"hp": 2, "tags": ["x"]}]},
                   {"type": "Probe", "enabled": false, "watched": "#1:Everything", "value": 12}],
    "children": [{"id": 5, "name": "c", "active": false}]})");
  const nlohmann::json first = eng::DumpPrefab(original);
  // Goes through text instead of passing the JSON value on, so the way numbers are printed is
  // tested too.
  eng::PrefabAsset reparsed(eng::ParsePrefab(first.dump(), "dump.json"));
  const nlohmann::json second = eng::DumpPrefab(eng::Instantiate(reparsed));
  // Compares two dumps, not a dump with the source text, so defaults that the source leaves out do
  // not count as differences.
  EXPECT_EQ(first, second) << first.dump(2) << "\n" << second.dump(2);
  // A float 0.1 widened to double is about 0.1000000015, which does not equal the double 0.1, so
  // this fails if the value is written by plain widening.
  EXPECT_EQ(first["components"][0]["speed"], 0.1) << "floats are written in their shortest form";
  EXPECT_EQ(first["components"][1]["enabled"], false);
}

}  // namespace
