/*
 * Feeds prefab JSON through parsing and instantiation and checks the resulting objects,
 * components, references, lifecycle hooks and errors. Most tests go through Build, which parses
 * the text into an asset and creates an instance in the fixture's world. Hooks are observed
 * through the shared `scenetest::trace`, and problems that do not stop loading through Errors().
 * Two outcomes are kept apart: out-of-range integers and unknown component fields are logged and
 * loading goes on, while malformed input throws AssetError with a message naming the file and the
 * place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/asset_error.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "scene_test_types.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"

namespace {

using eng::GameObject;
using scenetest::Everything;
using scenetest::Mood;
using scenetest::Probe;

class PrefabTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    scenetest::RegisterSceneTestTypes();
    // The trace is a global shared by the tests, so entries left by an earlier test would break
    // the exact comparisons below.
    scenetest::trace.clear();
  }

  // Parses under the fixed name "prefabs/test.json", which is why expected messages begin with it.
  // The asset stays in `prefab_`, so a test can instantiate it again after Build returns. A parse
  // error leaves before the assignment, so `prefab_` keeps its previous value.
  GameObject* Build(const std::string& text, eng::Transform* parent = nullptr) {
    prefab_ = eng::PrefabAsset::Parse(text, "prefabs/test.json");
    return eng::Instantiate(*prefab_, parent);
  }

  std::unique_ptr<eng::PrefabAsset> prefab_;
};

TEST_F(PrefabTest, LoadsEveryFieldKind) {
  // The integers are picked to expose a narrower read: -9000000000 does not fit 32 bits, and
  // 18000000000000000000 is above the signed 64-bit maximum of about 9.22e18. The object's own
  // "rotation" is given as three angles in degrees, while the component field "rotation" takes
  // four quaternion components, where 0.7071068 in z and w is also 90 degrees about z.
  GameObject* root = Build(R"({
    "id": 1, "name": "Root", "layer": 3, "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 1],
    "components": [{
      "type": "Everything", "flag": true, "small": -7, "ushort": 65535, "big": -9000000000,
      "ubig": 18000000000000000000,
      "speed": 0.25, "precise": 0.1, "label": "hero", "mood": "Angry",
      "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "color": [0.5, 0.25, 1, 1], "rect": [1, 2, 30, 40],
      "rotation": [0, 0, 0.7071068, 0.7071068],
      "target": "#2", "peer": "#2", "anchor": "#2:Transform", "numbers": [3, 1, 2], "targets": ["#1", null, "#2"],
      "stats": {"hp": 99, "tags": ["a", "b"]}, "waves": [{"hp": 1}, {"armor": 2.5}]
    }],
    "children": [{"id": 2, "name": "Child", "components": [{"type": "Everything", "label": "child"}]}]
  })");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "Root");
  EXPECT_EQ(root->layer(), 3);
  EXPECT_EQ(root->transform()->localPosition(), eng::Vector3(1, 2, 3));
  EXPECT_EQ(root->transform()->localScale(), eng::Vector3(2, 2, 1));
  EXPECT_NEAR(root->transform()->localEulerAngles().z, 90.0f, 1e-3f);
  // Taken from the hierarchy rather than from a reference, so the reference checks below compare
  // against an independent pointer.
  GameObject* child = root->transform()->GetChild(0)->gameObject();

  auto* e = root->GetComponent<Everything>();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->flag);
  EXPECT_EQ(e->small, -7);
  EXPECT_EQ(e->ushort, 65535);
  EXPECT_EQ(e->big, -9000000000LL);
  EXPECT_EQ(e->ubig, 18000000000000000000ULL);
  EXPECT_FLOAT_EQ(e->speed, 0.25f);
  EXPECT_DOUBLE_EQ(e->precise, 0.1);
  EXPECT_EQ(e->label, "hero");
  EXPECT_EQ(e->mood, Mood::Angry);
  EXPECT_EQ(e->v2, eng::Vector2(1, 2));
  EXPECT_EQ(e->v3, eng::Vector3(1, 2, 3));
  EXPECT_EQ(e->v4, eng::Vector4(1, 2, 3, 4));
  EXPECT_EQ(e->color, eng::Color(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(e->rect, eng::Rect(1, 2, 30, 40));
  EXPECT_FLOAT_EQ(e->rotation.w, 0.7071068f);
  EXPECT_EQ(e->target.get(), child);
  EXPECT_EQ(e->peer.get(), child->GetComponent<Everything>()) << "\"#id\" on a component field takes its first match";
  EXPECT_EQ(e->anchor.get(), child->transform());
  EXPECT_EQ(e->numbers, (std::vector<int>{3, 1, 2}));
  // The null entry keeps its slot as an unassigned reference. Dropping it would give two elements
  // and shift "#2" to index 1.
  ASSERT_EQ(e->targets.size(), 3u);
  EXPECT_EQ(e->targets[0].get(), root);
  EXPECT_FALSE(e->targets[1].assigned());
  EXPECT_EQ(e->targets[2].get(), child);
  EXPECT_EQ(e->stats.hp, 99);
  EXPECT_EQ(e->stats.tags, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(e->waves.size(), 2u);
  EXPECT_EQ(e->waves[0].hp, 1);
  EXPECT_EQ(e->waves[1].hp, 10) << "a missing field of a record keeps its default";
  EXPECT_FLOAT_EQ(e->waves[1].armor, 2.5f);
  // gtest evaluates the streamed part only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The object has neither name nor id, and the component sets one field of many. Expected values
// such as speed 1.5 and hp 10 come from the types' own initialisers, so changing a default there
// means changing it here.
TEST_F(PrefabTest, MissingFieldsKeepCodeDefaults) {
  GameObject* root = Build(R"({"components": [{"type": "Everything", "label": "x"}]})");
  auto* e = root->GetComponent<Everything>();
  EXPECT_EQ(root->name(), "GameObject");
  EXPECT_EQ(e->label, "x");
  EXPECT_FLOAT_EQ(e->speed, 1.5f);
  EXPECT_EQ(e->stats.hp, 10);
  EXPECT_FALSE(e->target.assigned());
}

TEST_F(PrefabTest, EnumAcceptsNumbers) {
  // 5 is the numeric value of Mood::Angry, so this gives the same result as the member name used
  // in LoadsEveryFieldKind.
  GameObject* root = Build(R"({"components": [{"type": "Everything", "mood": 5}]})");
  EXPECT_EQ(root->GetComponent<Everything>()->mood, Mood::Angry);
}

// One integer field with a value outside its range. `value` is pasted into the JSON without
// quotes, so it must be a valid JSON number.
struct SaturationCase {
  const char* field;
  const char* value;
  // Holds the expectation for fields of all widths, the unsigned 64-bit one included, so an
  // expected value above INT64_MAX cannot be written here.
  std::int64_t expectedSigned;
};

class PrefabSaturation : public PrefabTest, public ::testing::WithParamInterface<SaturationCase> {};

TEST_P(PrefabSaturation, OutOfRangeIntegersSaturateWithALoggedError) {
  const SaturationCase& c = GetParam();
  GameObject* root =
      Build(std::string(R"({"components": [{"type": "Everything", ")") + c.field + "\": " + c.value + "}]}");
  auto* e = root->GetComponent<Everything>();
  const std::string field = c.field;
  // Fields cannot be looked up by name here, so each one used in the cases needs its own line
  // below. Without it `actual` stays 0, which would match a case that expects 0.
  std::int64_t actual = 0;
  if (field == "small") actual = e->small;
  if (field == "ushort") actual = e->ushort;
  if (field == "big") actual = e->big;
  if (field == "ubig") actual = static_cast<std::int64_t>(e->ubig);
  if (field == "mood") actual = static_cast<std::int64_t>(e->mood);
  EXPECT_EQ(actual, c.expectedSigned);
  // Exactly one error: saturation is reported once per value, and the rest of the component loads
  // without complaint.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("prefabs/test.json: components[0]." + field + ": "), std::string::npos) << Errors()[0];
  EXPECT_NE(Errors()[0].find("saturated"), std::string::npos) << Errors()[0];
}

// The values separate clamping from wrapping. For "big", 18446744073709551615 cast straight to
// signed would give -1, yet INT64_MAX is expected; for "ubig", -5 would wrap to a huge number, yet
// 0 is expected. 1e30 arrives as a floating-point number and must be clamped before conversion,
// since an out-of-range cast is undefined. "mood" stops at 127, the top of a signed 8-bit range.
INSTANTIATE_TEST_SUITE_P(Cases, PrefabSaturation,
                         ::testing::Values(SaturationCase{"small", "300", 127}, SaturationCase{"small", "-300", -128},
                                           SaturationCase{"ushort", "-1", 0},
                                           SaturationCase{"ushort", "70000", 65535},
                                           SaturationCase{"big", "1e30", INT64_MAX},
                                           SaturationCase{"big", "-1e30", INT64_MIN},
                                           SaturationCase{"big", "18446744073709551615", INT64_MAX},
                                           SaturationCase{"ubig", "-5", 0}, SaturationCase{"mood", "1000", 127}),
                         [](const auto& info) {
                           // The value is part of the name because fields repeat, as "small" does
                           // with 300 and -300, and gtest needs unique names within a suite.
                           return testsupport::TestNameOf(std::string(info.param.field) + " " + info.param.value);
                         });

// Both watchers point forward to object 3, which comes after them in the text. Reading "seen"
// during their Awake therefore requires that object 3 already exists, that its label is filled in
// and that the references are resolved. Hooks then run parent first and in document order, with
// Awake and OnEnable of one object finished before the next object starts.
TEST_F(PrefabTest, ReferencesResolveBeforeAnyAwakeAndHooksWaitForTheWholeTree) {
  GameObject* root = Build(R"({
    "name": "root", "components": [{"type": "Probe", "watched": "#3:Everything"}],
    "children": [
      {"id": 2, "name": "a", "components": [{"type": "Probe", "watched": "#3"}]},
      {"id": 3, "name": "b", "components": [{"type": "Everything", "label": "seen"}, {"type": "Probe"}]}
    ]})");
  EXPECT_EQ(scenetest::trace, (std::vector<std::string>{"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable",
                                                        "b.Awake", "b.OnEnable"}));
  EXPECT_EQ(root->GetComponent<Probe>()->seenAtAwake, "seen");
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->GetComponent<Probe>()->seenAtAwake, "seen");
}

// "below" is not marked inactive itself; its inactive parent holds it back. Activating "off"
// therefore wakes both, parent first. The trace is cleared in between so the second comparison
// sees only what SetActive caused.
TEST_F(PrefabTest, InactiveObjectsRunNoHooksUntilActivated) {
  GameObject* root = Build(R"({
    "name": "root", "components": [{"type": "Probe"}],
    "children": [{"name": "off", "active": false, "components": [{"type": "Probe"}],
                  "children": [{"name": "below", "components": [{"type": "Probe"}]}]}]})");
  EXPECT_EQ(scenetest::trace, (std::vector<std::string>{"root.Awake", "root.OnEnable"}));
  scenetest::trace.clear();
  root->transform()->GetChild(0)->gameObject()->SetActive(true);
  EXPECT_EQ(scenetest::trace,
            (std::vector<std::string>{"off.Awake", "off.OnEnable", "below.Awake", "below.OnEnable"}));
}

// Being disabled holds back OnEnable alone, whereas an inactive object gets no Awake either.
TEST_F(PrefabTest, DisabledBehaviourAwakesButIsNotEnabled) {
  GameObject* root = Build(R"({"name": "p", "components": [{"type": "Probe", "enabled": false}]})");
  EXPECT_FALSE(root->GetComponent<Probe>()->enabled());
  EXPECT_EQ(scenetest::trace, (std::vector<std::string>{"p.Awake"}));
}

TEST_F(PrefabTest, RootPlacementIsLocalToTheParent) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition(eng::Vector3(10, 0, 0));
  GameObject* root = Build(R"({"position": [1, 2, 0]})", parent->transform());
  EXPECT_EQ(root->transform()->parent(), parent->transform());
  EXPECT_EQ(root->transform()->localPosition(), eng::Vector3(1, 2, 0));
  // The parent sits at x = 10, so local (1, 2, 0) becomes world (11, 2, 0).
  EXPECT_EQ(root->transform()->position(), eng::Vector3(11, 2, 0));

  // With `true` as the last argument the prefab's position is taken as a world position. The same
  // asset now lands at (1, 2, 0) although its parent is at x = 10, which makes its local x -9.
  GameObject* stays = eng::Instantiate(*prefab_, parent->transform(), true);
  EXPECT_EQ(stays->transform()->position(), eng::Vector3(1, 2, 0));
}

// A misspelt field inside a component only logs, and the component is still built. A misspelt key
// on the object itself, such as "chidlren" in the malformed cases, throws instead.
TEST_F(PrefabTest, UnknownFieldIsLoggedAndIgnored) {
  Build(R"({"components": [{"type": "Everything", "sped": 3}]})");
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], "prefabs/test.json: components[0]: unknown field 'sped' (ignored)");
}

TEST_F(PrefabTest, ObjectsListHoldsSeveralRootsWithReferencesAcrossThem) {
  const auto data = eng::ParsePrefab(R"({"objects": [
      {"id": 1, "name": "first", "components": [{"type": "Everything", "target": "#2"}]},
      {"id": 2, "name": "second"}]})",
                                     "levels/l.json");
  const std::vector<GameObject*> roots = eng::InstantiateRoots(data);
  ASSERT_EQ(roots.size(), 2u);
  // The first root refers to the second, so references are resolved across the whole list and not
  // root by root.
  EXPECT_EQ(roots[0]->GetComponent<Everything>()->target.get(), roots[1]);
  EXPECT_EQ(world().roots().size(), 2u);

  eng::PrefabAsset twoRoots(data);
  // Instantiate returns a single object, so an asset with two roots is refused; InstantiateRoots
  // is the call for lists.
  EXPECT_THROW(eng::Instantiate(twoRoots), eng::AssetError);
}

// ---------------------------------------------------------------- malformed input

struct MalformedCase {
  const char* label;
  const char* text;
  const char* message;  // the whole AssetError text
};

class PrefabMalformed : public PrefabTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(PrefabMalformed, NamesTheFileAndTheProblemAndLeavesNothingBehind) {
  const MalformedCase& c = GetParam();
  // Exists before the failing build, so a count of 1 afterwards shows both that the failed tree is
  // gone and that cleanup left unrelated objects alone.
  GameObject::Create("bystander");
  try {
    Build(c.text);
    // Reached only when nothing was thrown. FAIL records the failure and returns, so the checks
    // after the catch are skipped in that case.
    FAIL() << "no error for " << c.label;
  } catch (const eng::AssetError& e) {
    EXPECT_EQ(std::string(e.what()), c.message);
  }
  EXPECT_EQ(world().objectCount(), 1u);
  EXPECT_TRUE(scenetest::trace.empty()) << "no hook of a failed tree ran";
}

// Messages are compared whole, so a change of wording in the loader must be repeated here. Byte
// positions count from 1 and may lie just past the end: the first text has 13 bytes and fails at
// byte 14, the empty one at byte 1. Paths start at the root, so a single-root file gives
// "components[0]", while a file with an "objects" list gives "objects[0].components[1]".
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefabMalformed,
    ::testing::Values(
        MalformedCase{"not json", R"({"name": "x",)", "prefabs/test.json: not valid JSON at byte 14 (line 1)"},
        MalformedCase{"empty", "", "prefabs/test.json: not valid JSON at byte 1 (line 1)"},
        MalformedCase{"top level", "[1]", "prefabs/test.json: expected an object at the top, got array"},
        MalformedCase{"unknown type",
                      R"({"objects": [{"components": [{"type": "Probe"}, {"type": "Foo"}]}]})",
                      "prefabs/test.json: objects[0].components[1]: unknown component type 'Foo'"},
        MalformedCase{"no type", R"({"components": [{"speed": 1}]})",
                      "prefabs/test.json: components[0]: a component needs a \"type\""},
        MalformedCase{"duplicate id", R"({"id": 1, "children": [{"id": 2}, {"id": 1}]})",
                      "prefabs/test.json: children[1].id: duplicate id 1 (also used by the root)"},
        MalformedCase{"negative id", R"({"id": -1})",
                      "prefabs/test.json: id: expected a non-negative whole number, got -1"},
        MalformedCase{"unknown key", R"({"chidlren": []})", "prefabs/test.json: unknown key 'chidlren'"},
        MalformedCase{"bad position", R"({"children": [{"position": [1, 2]}]})",
                      "prefabs/test.json: children[0].position: expected an array of 3 numbers, got an array of 2"},
        MalformedCase{"bad layer", R"({"layer": 32})",
                      "prefabs/test.json: layer: expected a layer number from 0 to 31, got 32"},
        MalformedCase{"children not a list", R"({"children": {}})",
                      "prefabs/test.json: children: expected an array, got object"},
        MalformedCase{"wrong field type",
                      R"({"components": [{"type": "Probe"}, {"type": "Everything", "speed": "fast"}]})",
                      "prefabs/test.json: components[1].speed: expected a number, got string"},
        MalformedCase{"fraction in integer", R"({"components": [{"type": "Probe", "value": 1.5}]})",
                      "prefabs/test.json: components[0].value: expected a whole number, got 1.5"},
        MalformedCase{"nested record field", R"({"components": [{"type": "Everything", "waves": [{}, {"hp": "x"}]}]})",
                      "prefabs/test.json: components[0].waves[1].hp: expected a number, got string"},
        MalformedCase{"vector element", R"({"components": [{"type": "Everything", "v3": [1, "2", 3]}]})",
                      "prefabs/test.json: components[0].v3[1]: expected a number, got string"},
        MalformedCase{"unknown enum member", R"({"components": [{"type": "Everything", "mood": "Sleepy"}]})",
                      "prefabs/test.json: components[0].mood: 'Sleepy' is not a member of Mood"},
        MalformedCase{"unresolvable reference",
                      R"({"children": [{"components": [{"type": "Probe", "watched": "#9"}]}]})",
                      "prefabs/test.json: children[0].components[0].watched: unresolvable reference '#9': no object "
                      "with id 9 in this file"},
        MalformedCase{"missing component",
                      R"({"id": 4, "name": "n", "components": [{"type": "Probe", "watched": "#4:Everything"}]})",
                      "prefabs/test.json: components[0].watched: unresolvable reference '#4:Everything': object 4 "
                      "('n') has no Everything component"},
        MalformedCase{"reference of the wrong type",
                      R"({"id": 4, "name": "n", "components": [{"type": "Probe", "watched": "#4:Probe"}]})",
                      "prefabs/test.json: components[0].watched: reference '#4:Probe' names n (Probe); expected "
                      "Everything"},
        MalformedCase{"malformed reference", R"({"components": [{"type": "Probe", "watched": "4"}]})",
                      "prefabs/test.json: components[0].watched: malformed reference '4' (expected \"#id\" or "
                      "\"#id:Type\")"},
        MalformedCase{"reference not a string", R"({"components": [{"type": "Probe", "watched": 4}]})",
                      "prefabs/test.json: components[0].watched: expected a reference \"#id\" or null, got number"},
        MalformedCase{"enabled not a bool", R"({"components": [{"type": "Probe", "enabled": 1}]})",
                      "prefabs/test.json: components[0].enabled: expected true or false, got number"}),
    testsupport::CaseName());

// The brackets balance and the keys are valid, so depth is the only reason to refuse this text:
// 300 nested "children" lists around one empty object. The refusal comes from ParsePrefab, before
// any object is created.
TEST_F(PrefabTest, DeepNestingIsRefused) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 0; i < 300; ++i) text += "]}";
  EXPECT_THROW(eng::ParsePrefab(text, "deep.json"), eng::AssetError);
}

}  // namespace
