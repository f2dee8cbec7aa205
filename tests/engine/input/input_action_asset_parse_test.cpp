// Reading action assets: what a minimal asset gives, and a clear message for every kind of defect.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/input/input_action_asset.h"
#include "engine/input/input_action_asset_parse.h"
#include "support/case_name.h"

namespace {

using eng::InputActionKind;
using eng::ParseInputActionAsset;

// One map "M" with the given actions and bindings.
std::string Map(const std::string& actions, const std::string& bindings) {
  // Both arguments are pasted in raw as the inside of a JSON array, so the caller joins several
  // objects with commas itself and passes an empty string for an empty list. The map sits at index
  // 0, which is why messages about it say maps[0].
  return R"({"maps": [{"name": "M", "actions": [)" + actions + R"(], "bindings": [)" + bindings + "]}]}";
}

// Leaves out expectedControlType, which the reader accepts for a button.
const std::string kJump = R"({"name": "Jump", "type": "Button"})";
const std::string kMove = R"({"name": "Move", "type": "Value", "expectedControlType": "Vector2"})";

// Names the action Move, so it must go into a map that holds kMove. Its parts have to come after
// it in the bindings list, because a part belongs to the composite it follows.
std::string Composite(const std::string& kind = "2DVector") {
  return R"({"name": "WASD", "path": ")" + kind + R"(", "action": "Move", "isComposite": true})";
}
// The action must be the one the composite names. Passing "Jump" here after a composite for Move
// is how the "part of another action" case is made.
std::string Part(const std::string& name, const std::string& path, const std::string& action = "Move") {
  return R"({"name": ")" + name + R"(", "path": ")" + path + R"(", "action": ")" + action +
         R"(", "isPartOfComposite": true})";
}

// Reads a map with one plain binding, one composite and one part, which gives three bindings in
// the order written. The keys that Map and the fragments leave out must come back as empty text,
// false or an empty list, and not as errors.
TEST(InputActionAssetParse, FillsOmittedKeysWithEmptyValues) {
  const auto parsed = ParseInputActionAsset(
      Map(kJump + "," + kMove,
          R"({"path": "<Keyboard>/k", "action": "Jump", "groups": ";Keyboard&Mouse"},)" + Composite() + "," +
              Part("up", "<Keyboard>/w")));
  // ok() is asserted first because the lines below reach through parsed.asset; on failure the
  // error text is printed and the test ends here.
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const eng::InputActionMapData& map = parsed.asset->maps.at(0);
  // Map writes no "id", so this shows that an id is optional.
  EXPECT_EQ(map.id, "");
  ASSERT_EQ(map.actions.size(), 2u);
  EXPECT_EQ(map.actions[0].type, InputActionKind::Button);
  // kJump has no initialStateCheck key, and a missing flag reads as false.
  EXPECT_FALSE(map.actions[0].initialStateCheck);
  EXPECT_EQ(map.actions[1].expectedControlType, "Vector2");
  ASSERT_EQ(map.bindings.size(), 3u);
  // The groups text is split at semicolons and the empty piece before the leading one is dropped:
  // ";Keyboard&Mouse" gives one group, not two.
  EXPECT_EQ(map.bindings[0].groupList(), std::vector<std::string>{"Keyboard&Mouse"});
  EXPECT_TRUE(map.bindings[1].isComposite);
  EXPECT_TRUE(map.bindings[2].isPartOfComposite);
  // Unlike "maps", the "controlSchemes" key may be missing altogether.
  EXPECT_TRUE(parsed.asset->controlSchemes.empty());
}

// Also covers an asset with an empty maps list, which is accepted as long as the key is there.
TEST(InputActionAssetParse, SchemeBindingGroupDefaultsToItsName) {
  // The raw string runs over two lines; the line break and indentation fall between array
  // elements, where JSON ignores white space.
  const auto parsed = ParseInputActionAsset(
      R"({"maps": [], "controlSchemes": [{"name": "Pad", "devices": [{"devicePath": "<Gamepad>"},
          {"devicePath": "<Joystick>", "isOR": true, "isOptional": true}]}]})");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const eng::InputControlScheme& scheme = parsed.asset->controlSchemes.at(0);
  // The scheme gives no bindingGroup, so the reader fills in its name, "Pad".
  EXPECT_EQ(scheme.bindingGroup, "Pad");
  ASSERT_EQ(scheme.devices.size(), 2u);
  // isOR joins a device to the requirement before it, so it is set on the second device. On the
  // first it is refused, as the "first scheme device ORed" case shows.
  EXPECT_TRUE(scheme.devices[1].isOR);
  EXPECT_TRUE(scheme.devices[1].isOptional);
}

// One defective asset and what its refusal must say. The JSON of a row should hold a single
// defect, since one error text is reported and another defect could be met first.
struct Malformed {
  const char* label;
  std::string json;
  std::string message;  // a part of the error text
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Malformed. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Malformed& m, std::ostream* os) { *os << m.label; }

class MalformedAsset : public ::testing::TestWithParam<Malformed> {};

// Runs each row through both ways of reading: the parser, which returns its error, and FromJson,
// which throws it. The two texts must be equal, so neither can drift from the other.
TEST_P(MalformedAsset, IsRefusedWithAClearMessage) {
  const Malformed& c = GetParam();
  const auto parsed = ParseInputActionAsset(c.json);
  ASSERT_FALSE(parsed.ok()) << c.label;
  // A substring is searched for, so a row may quote only the part that matters and leave out the
  // common prefix or the location.
  EXPECT_NE(parsed.error.find(c.message), std::string::npos) << "error was: " << parsed.error;
  // Searching backwards from position 0 can match only at the very start, so this is a starts-with
  // test.
  EXPECT_EQ(parsed.error.rfind("input action asset: ", 0), 0u) << parsed.error;
  // The building entry point reports the same text.
  try {
    // The call must throw, so the line after it is reached only when a defective asset was
    // accepted. An exception of another type is not caught here and fails the test through
    // GoogleTest.
    eng::InputActionAsset::FromJson(c.json);
    ADD_FAILURE() << "FromJson accepted " << c.label;
  } catch (const eng::InputActionAssetError& e) {
    EXPECT_EQ(std::string(e.what()), parsed.error);
  }
}

// Rows go from the text as a whole through the root, maps, actions, bindings, paths and composites
// to the schemes. "UI" with "ui" and "Jump" with "JUMP" show that map and action names clash
// regardless of case. The last row is also unclosed JSON, yet it must report the depth limit: the
// reader has to stop at the nesting limit and not go through all 100000 brackets first.
INSTANTIATE_TEST_SUITE_P(
    Assets, MalformedAsset,
    ::testing::Values(
        Malformed{"empty text", "", "malformed JSON"},
        Malformed{"cut short", R"({"maps": [)", "malformed JSON"},
        Malformed{"trailing garbage", R"({"maps": []} x)", "malformed JSON"},
        Malformed{"not an object", "[]", "asset: expected an object, found array"},
        Malformed{"no maps", R"({"name": "A"})", "asset: missing \"maps\""},
        Malformed{"maps not a list", R"({"maps": {}})", "asset.maps: expected an array, found object"},
        Malformed{"map not an object", R"({"maps": [3]})", "maps[0]: expected an object, found number"},
        Malformed{"map without name", R"({"maps": [{"actions": []}]})", "maps[0]: missing \"name\""},
        Malformed{"map name empty", R"({"maps": [{"name": ""}]})", "maps[0].name: must not be empty"},
        Malformed{"map name a number", R"({"maps": [{"name": 5}]})", "maps[0].name: expected a string, found number"},
        Malformed{"duplicate maps", R"({"maps": [{"name": "UI"}, {"name": "ui"}]})", "duplicate map \"ui\""},
        Malformed{"action without type", Map(R"({"name": "Jump"})", ""), "maps[0].actions[0]: missing \"type\""},
        Malformed{"unknown action type", Map(R"({"name": "Jump", "type": "Hold"})", ""),
                  "unknown action type \"Hold\""},
        Malformed{"unknown control type", Map(R"({"name": "A", "type": "Value", "expectedControlType": "Vec9"})", ""),
                  "unknown control type \"Vec9\""},
        Malformed{"flag as text", Map(R"({"name": "A", "type": "Value", "initialStateCheck": "yes"})", ""),
                  "initialStateCheck: expected true or false, found string"},
        Malformed{"processors", Map(R"({"name": "A", "type": "Value", "processors": "invert"})", ""),
                  "no processors are supported"},
        Malformed{"interactions", Map(kJump, R"({"path": "<Keyboard>/k", "action": "Jump", "interactions": "hold"})"),
                  "maps[0].bindings[0].interactions: \"hold\" given, but no interactions are supported"},
        Malformed{"slash in action name", Map(R"({"name": "A/B", "type": "Value"})", ""), "must not contain '/'"},
        Malformed{"duplicate actions", Map(kJump + R"(, {"name": "JUMP", "type": "Button"})", ""),
                  "maps[0].actions[1].name: duplicate action \"JUMP\""},
        Malformed{"bindings not a list", R"({"maps": [{"name": "M", "bindings": "none"}]})",
                  "maps[0].bindings: expected an array, found string"},
        Malformed{"binding without path", Map(kJump, R"({"action": "Jump"})"), "maps[0].bindings[0]: missing \"path\""},
        Malformed{"binding without action", Map(kJump, R"({"path": "<Keyboard>/k"})"), "missing \"action\""},
        Malformed{"binding of an unknown action", Map(kJump, R"({"path": "<Keyboard>/k", "action": "Fly"})"),
                  "maps[0].bindings[0].action: \"Fly\" is no action of map \"M\""},
        Malformed{"unbalanced layout", Map(kJump, R"({"path": "<Keyboard/k", "action": "Jump"})"),
                  "maps[0].bindings[0].path: control path \"<Keyboard/k\" has a bad name"},
        Malformed{"trailing slash", Map(kJump, R"({"path": "<Keyboard>/", "action": "Jump"})"), "has an empty part"},
        Malformed{"space in a name", Map(kJump, R"({"path": "<Keyboard>/k k", "action": "Jump"})"), "bad name"},
        Malformed{"usage as device", Map(kJump, R"({"path": "{Submit}/x", "action": "Jump"})"),
                  "a usage cannot name the device"},
        Malformed{"layout below the device", Map(kJump, R"({"path": "<Gamepad>/<Button>", "action": "Jump"})"),
                  "a layout may only name the device"},
        Malformed{"unknown composite", Map(kMove, Composite("3DVector") + "," + Part("up", "<Keyboard>/w")),
                  "maps[0].bindings[0].path: unknown composite \"3DVector\""},
        Malformed{"composite without parts", Map(kMove, Composite()), "composite \"WASD\" has no parts"},
        Malformed{"part without composite", Map(kMove, Part("up", "<Keyboard>/w")),
                  "part \"up\" follows no composite binding"},
        Malformed{"unknown part", Map(kMove, Composite() + "," + Part("forward", "<Keyboard>/w")),
                  "unknown composite part \"forward\""},
        Malformed{"part of another action", Map(kMove + "," + kJump, Composite() + "," + Part("up", "<Keyboard>/w", "Jump")),
                  "part names \"Jump\" but its composite names \"Move\""},
        Malformed{"composite and part at once",
                  Map(kMove, R"({"path": "2DVector", "action": "Move", "isComposite": true, "isPartOfComposite": true})"),
                  "cannot be a composite and a part at once"},
        Malformed{"schemes not a list", R"({"maps": [], "controlSchemes": 1})", "asset.controlSchemes: expected an array"},
        Malformed{"scheme without name", R"({"maps": [], "controlSchemes": [{"devices": []}]})",
                  "controlSchemes[0]: missing \"name\""},
        Malformed{"duplicate schemes", R"({"maps": [], "controlSchemes": [{"name": "Pad"}, {"name": "Pad"}]})",
                  "duplicate scheme \"Pad\""},
        Malformed{"scheme device with a control",
                  R"({"maps": [], "controlSchemes": [{"name": "K", "devices": [{"devicePath": "<Keyboard>/k"}]}]})",
                  "controlSchemes[0].devices[0].devicePath: \"<Keyboard>/k\" must name a device only"},
        Malformed{"first scheme device ORed",
                  R"({"maps": [], "controlSchemes": [{"name": "K", "devices": [{"devicePath": "<Keyboard>", "isOR": true}]}]})",
                  "the first device has no requirement to pair with"},
        Malformed{"deep nesting", std::string(100000, '['), "nested deeper than 64 levels"}),
    testsupport::CaseName());

}  // namespace
