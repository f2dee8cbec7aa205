// The game's action asset: its exact content, its layout as text, and that the program carries the file's text.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/input/embedded_input_action_asset.h"
#include "engine/input/embedded_input_actions.h"
#include "engine/input/input_action_asset_parse.h"
#include "input_test_support.h"

namespace {

using nlohmann::ordered_json;

// One expected action, with its fields spelled as the JSON spells them, so type is compared as
// text and not as an enum value.
struct ActionRow {
  const char* map;
  const char* name;
  const char* type;
  const char* expected;
  bool initialStateCheck;
};

// Order matters: the rows are compared with the file position by position, the 7 Player actions
// first and then the 10 of UI. A new action needs a row at the same place as in the asset, and the
// fixed positions and counts in the tests below have to follow.
const ActionRow kActions[] = {
    {"Player", "Move", "Value", "Vector2", true},
    {"Player", "Look", "Value", "Vector2", true},
    {"Player", "Skill1", "Button", "Button", false},
    {"Player", "Skill2", "Button", "Button", false},
    {"Player", "Jump", "Button", "Button", false},
    {"Player", "Dash", "Button", "Button", false},
    {"Player", "Interact", "Button", "Button", false},
    {"UI", "Navigate", "PassThrough", "Vector2", false},
    {"UI", "Submit", "Button", "Button", false},
    {"UI", "Cancel", "Button", "Button", false},
    {"UI", "Point", "PassThrough", "Vector2", true},
    {"UI", "Click", "PassThrough", "Button", true},
    {"UI", "ScrollWheel", "PassThrough", "Vector2", false},
    {"UI", "MiddleClick", "PassThrough", "Button", false},
    {"UI", "RightClick", "PassThrough", "Button", false},
    {"UI", "TrackedDevicePosition", "PassThrough", "Vector3", false},
    {"UI", "TrackedDeviceOrientation", "PassThrough", "Quaternion", false},
};

// One expected binding. composite marks a row that heads a group, and part marks a row that
// belongs to the nearest composite above it; no row sets both.
struct BindingRow {
  const char* action;
  const char* name;
  const char* path;
  const char* groups;
  bool composite;
  bool part;
};

// The 24 bindings of the Player map in file order. The groups are compared as raw text, so
// ";Gamepad" and "Gamepad" count as different here although splitting drops the empty piece. A
// composite may have several parts of the same name: WASD has two for "up", the W key and the up
// arrow.
const BindingRow kPlayerBindings[] = {
    {"Move", "", "<Gamepad>/leftStick", ";Gamepad", false, false},
    {"Move", "WASD", "Dpad", "", true, false},
    {"Move", "up", "<Keyboard>/w", ";Keyboard&Mouse", false, true},
    {"Move", "up", "<Keyboard>/upArrow", ";Keyboard&Mouse", false, true},
    {"Move", "down", "<Keyboard>/s", ";Keyboard&Mouse", false, true},
    {"Move", "down", "<Keyboard>/downArrow", ";Keyboard&Mouse", false, true},
    {"Move", "left", "<Keyboard>/a", ";Keyboard&Mouse", false, true},
    {"Move", "left", "<Keyboard>/leftArrow", ";Keyboard&Mouse", false, true},
    {"Move", "right", "<Keyboard>/d", ";Keyboard&Mouse", false, true},
    {"Move", "right", "<Keyboard>/rightArrow", ";Keyboard&Mouse", false, true},
    {"Move", "", "<Joystick>/stick", "Joystick", false, false},
    {"Look", "", "<Gamepad>/rightStick", ";Gamepad", false, false},
    {"Look", "", "<Gamepad>/rightStick", "Joystick", false, false},
    {"Skill1", "", "<Gamepad>/rightShoulder", ";Gamepad", false, false},
    {"Skill1", "", "<Keyboard>/j", ";Keyboard&Mouse", false, false},
    {"Skill1", "", "<Joystick>/trigger", "Joystick", false, false},
    {"Skill2", "", "<Gamepad>/leftTrigger", "Gamepad", false, false},
    {"Skill2", "", "<Keyboard>/h", "Keyboard&Mouse", false, false},
    {"Jump", "", "<Gamepad>/buttonEast", "Gamepad", false, false},
    {"Jump", "", "<Keyboard>/k", "Keyboard&Mouse", false, false},
    {"Dash", "", "<Gamepad>/buttonNorth", "Gamepad", false, false},
    {"Dash", "", "<Keyboard>/l", "Keyboard&Mouse", false, false},
    {"Interact", "", "<Keyboard>/e", "Keyboard&Mouse", false, false},
    {"Interact", "", "<Gamepad>/buttonWest", "Gamepad", false, false},
};

// Shared by Submit and Cancel, whose paths start with * and so are not tied to one kind of device.
constexpr const char* kAllGroups = "Keyboard&Mouse;Gamepad;Touch;Joystick;XR";

// The 38 bindings of the UI map in file order. Navigate has three composites, named Gamepad,
// Joystick and Keyboard, each followed by its own parts. The dpad row between the first two is a
// plain binding, so it has an empty name and both flags false.
const BindingRow kUiBindings[] = {
    {"Navigate", "Gamepad", "2DVector", "", true, false},
    {"Navigate", "up", "<Gamepad>/leftStick/up", ";Gamepad", false, true},
    {"Navigate", "up", "<Gamepad>/rightStick/up", ";Gamepad", false, true},
    {"Navigate", "down", "<Gamepad>/leftStick/down", ";Gamepad", false, true},
    {"Navigate", "down", "<Gamepad>/rightStick/down", ";Gamepad", false, true},
    {"Navigate", "left", "<Gamepad>/leftStick/left", ";Gamepad", false, true},
    {"Navigate", "left", "<Gamepad>/rightStick/left", ";Gamepad", false, true},
    {"Navigate", "right", "<Gamepad>/leftStick/right", ";Gamepad", false, true},
    {"Navigate", "right", "<Gamepad>/rightStick/right", ";Gamepad", false, true},
    {"Navigate", "", "<Gamepad>/dpad", ";Gamepad", false, false},
    {"Navigate", "Joystick", "2DVector", "", true, false},
    {"Navigate", "up", "<Joystick>/stick/up", "Joystick", false, true},
    {"Navigate", "down", "<Joystick>/stick/down", "Joystick", false, true},
    {"Navigate", "left", "<Joystick>/stick/left", "Joystick", false, true},
    {"Navigate", "right", "<Joystick>/stick/right", "Joystick", false, true},
    {"Navigate", "Keyboard", "2DVector", "", true, false},
    {"Navigate", "up", "<Keyboard>/w", "Keyboard&Mouse", false, true},
    {"Navigate", "up", "<Keyboard>/upArrow", "Keyboard&Mouse", false, true},
    {"Navigate", "down", "<Keyboard>/s", "Keyboard&Mouse", false, true},
    {"Navigate", "down", "<Keyboard>/downArrow", "Keyboard&Mouse", false, true},
    {"Navigate", "left", "<Keyboard>/a", "Keyboard&Mouse", false, true},
    {"Navigate", "left", "<Keyboard>/leftArrow", "Keyboard&Mouse", false, true},
    {"Navigate", "right", "<Keyboard>/d", "Keyboard&Mouse", false, true},
    {"Navigate", "right", "<Keyboard>/rightArrow", "Keyboard&Mouse", false, true},
    {"Submit", "", "*/{Submit}", kAllGroups, false, false},
    {"Cancel", "", "*/{Cancel}", kAllGroups, false, false},
    {"Point", "", "<Mouse>/position", "Keyboard&Mouse", false, false},
    {"Point", "", "<Pen>/position", "Keyboard&Mouse", false, false},
    {"Point", "", "<Touchscreen>/touch*/position", "Touch", false, false},
    {"Click", "", "<Mouse>/leftButton", ";Keyboard&Mouse", false, false},
    {"Click", "", "<Pen>/tip", ";Keyboard&Mouse", false, false},
    {"Click", "", "<Touchscreen>/touch*/press", "Touch", false, false},
    {"Click", "", "<XRController>/trigger", "XR", false, false},
    {"ScrollWheel", "", "<Mouse>/scroll", ";Keyboard&Mouse", false, false},
    {"MiddleClick", "", "<Mouse>/middleButton", ";Keyboard&Mouse", false, false},
    {"RightClick", "", "<Mouse>/rightButton", ";Keyboard&Mouse", false, false},
    {"TrackedDevicePosition", "", "<XRController>/devicePosition", "XR", false, false},
    {"TrackedDeviceOrientation", "", "<XRController>/deviceRotation", "XR", false, false},
};

// Gives the keys in the order the file writes them. This works because ordered_json keeps
// insertion order; the default json type sorts its keys, and every key order check here would then
// compare against alphabetical order.
std::vector<std::string> Keys(const ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by hyphens.
bool IsWellFormedId(const std::string& id) {
  // 32 digits and 4 hyphens make 36 characters. Fixing the length first lets the loop test hyphens
  // by position alone.
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    // The positions follow from the group lengths: 8, then 8+1+4 = 13, then 18 and 23.
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = id[i];
    // At a hyphen position only a hyphen passes; elsewhere only 0-9 and a-f do, so an upper-case
    // digit or a misplaced hyphen is refused.
    if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Parses the embedded text anew on each call and returns a separate document, so a test may keep
// or change its copy. Malformed text makes parse throw, which fails the calling test.
ordered_json Asset() { return ordered_json::parse(eng::EmbeddedInputActionsJson()); }

// Compares a map's bindings with a table row by row, including the keys and their order. It
// returns void because a failed ASSERT returns from the function it stands in; that leaves only
// this helper, and the caller goes on to the next map.
void ExpectBindings(const ordered_json& bindings, const BindingRow* rows, std::size_t count, const char* map) {
  ASSERT_EQ(bindings.size(), count) << map;
  for (std::size_t i = 0; i < count; ++i) {
    // Bindings are counted from 1 in the failure message, so "UI binding 1" is index 0 of
    // kUiBindings.
    SCOPED_TRACE(std::string(map) + " binding " + std::to_string(i + 1));
    const ordered_json& b = bindings[i];
    EXPECT_EQ(Keys(b), (std::vector<std::string>{"name", "id", "path", "interactions", "processors", "groups",
                                                  "action", "isComposite", "isPartOfComposite"}));
    EXPECT_EQ(b["action"], rows[i].action);
    EXPECT_EQ(b["name"], rows[i].name);
    EXPECT_EQ(b["path"], rows[i].path);
    EXPECT_EQ(b["groups"], rows[i].groups);
    EXPECT_EQ(b["isComposite"], rows[i].composite);
    EXPECT_EQ(b["isPartOfComposite"], rows[i].part);
    // These two must stay empty in the game's asset: the reader refuses a binding that names an
    // interaction, as the parse tests show.
    EXPECT_EQ(b["interactions"], "");
    EXPECT_EQ(b["processors"], "");
  }
}

// Guards the layout of the text and not only its content, so an edit by hand that changes spacing
// or key order fails even when the data stays the same.
TEST(InputActionsAsset, IsWrittenWithFourSpacesInTheFormatsKeyOrder) {
  const std::string text(eng::EmbeddedInputActionsJson());
  // Re-dumping with four-space indentation gives the text back byte for byte: key order, indentation, spacing.
  EXPECT_EQ(Asset().dump(4) + "\n", text);
  const ordered_json asset = Asset();
  EXPECT_EQ(Keys(asset), (std::vector<std::string>{"name", "maps", "controlSchemes"}));
  EXPECT_EQ(asset["name"], "InputActions");
  // A map must write out its id and both lists, although the reader would accept it without an id.
  for (const ordered_json& map : asset["maps"]) {
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"name", "id", "actions", "bindings"}));
  }
}

// Flattens the actions of both maps into one list so that it can be walked side by side with
// kActions.
TEST(InputActionsAsset, HoldsTheSeventeenActionsInOrder) {
  const ordered_json asset = Asset();
  ASSERT_EQ(asset["maps"].size(), 2u);
  std::vector<ordered_json> actions;
  for (const ordered_json& map : asset["maps"]) {
    for (const ordered_json& action : map["actions"]) {
      // A copy is changed, since the document itself is const. The added "map" key goes to the end
      // of the object, which is why the key list below ends with "map".
      ordered_json withMap = action;
      withMap["map"] = map["name"];
      actions.push_back(withMap);
    }
  }
  // Must be an ASSERT: the loop indexes kActions by the position in actions and would run past the
  // table if the file held more.
  ASSERT_EQ(actions.size(), std::size(kActions));
  for (std::size_t i = 0; i < actions.size(); ++i) {
    SCOPED_TRACE(kActions[i].name);
    const ordered_json& a = actions[i];
    EXPECT_EQ(Keys(a), (std::vector<std::string>{"name", "type", "id", "expectedControlType", "processors",
                                                  "interactions", "initialStateCheck", "map"}));
    EXPECT_EQ(a["map"], kActions[i].map);
    EXPECT_EQ(a["name"], kActions[i].name);
    EXPECT_EQ(a["type"], kActions[i].type);
    EXPECT_EQ(a["expectedControlType"], kActions[i].expected);
    EXPECT_EQ(a["initialStateCheck"], kActions[i].initialStateCheck);
    EXPECT_EQ(a["processors"], "");
    EXPECT_EQ(a["interactions"], "");
  }
}

// Relies on Player being the first map and UI the second.
TEST(InputActionsAsset, HoldsTheSixtyTwoBindingsInOrder) {
  const ordered_json asset = Asset();
  ExpectBindings(asset["maps"][0]["bindings"], kPlayerBindings, std::size(kPlayerBindings), "Player");
  ExpectBindings(asset["maps"][1]["bindings"], kUiBindings, std::size(kUiBindings), "UI");
  // Checks the tables themselves, 24 + 38 = 62, so that removing a binding from both the asset and
  // its table is still noticed.
  EXPECT_EQ(std::size(kPlayerBindings) + std::size(kUiBindings), 62u);
}

// Each expected pair is a scheme name and the device paths it requires, in order.
TEST(InputActionsAsset, HoldsTheFiveControlSchemes) {
  const ordered_json schemes = Asset()["controlSchemes"];
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {"Keyboard&Mouse", {"<Keyboard>", "<Mouse>"}},
      {"Gamepad", {"<Gamepad>"}},
      {"Touch", {"<Touchscreen>"}},
      {"Joystick", {"<Joystick>"}},
      {"XR", {"<XRController>"}},
  };
  // Equal sizes are asserted here, and again for the devices, because the loops index both sides
  // by the same number.
  ASSERT_EQ(schemes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(Keys(schemes[i]), (std::vector<std::string>{"name", "bindingGroup", "devices"}));
    EXPECT_EQ(schemes[i]["name"], expected[i].first);
    // The reader would fill in a missing bindingGroup from the name; the file is required to write
    // it out all the same.
    EXPECT_EQ(schemes[i]["bindingGroup"], expected[i].first);
    ASSERT_EQ(schemes[i]["devices"].size(), expected[i].second.size());
    for (std::size_t d = 0; d < expected[i].second.size(); ++d) {
      const ordered_json& device = schemes[i]["devices"][d];
      EXPECT_EQ(Keys(device), (std::vector<std::string>{"devicePath", "isOptional", "isOR"}));
      EXPECT_EQ(device["devicePath"], expected[i].second[d]);
      // Neither flag is set, so Keyboard&Mouse requires both of its devices.
      EXPECT_EQ(device["isOptional"], false);
      EXPECT_EQ(device["isOR"], false);
    }
  }
}

// Collects the ids of maps, actions and bindings into one list, since an id must be unique across
// all three kinds. Devices and schemes have no id.
TEST(InputActionsAsset, HasEightyOneDistinctWellFormedIds) {
  const ordered_json asset = Asset();
  std::vector<std::string> ids;
  for (const ordered_json& map : asset["maps"]) {
    ids.push_back(map["id"]);
    for (const ordered_json& action : map["actions"]) ids.push_back(action["id"]);
    for (const ordered_json& binding : map["bindings"]) ids.push_back(binding["id"]);
  }
  // 2 maps + 17 actions + 62 bindings = 81.
  EXPECT_EQ(ids.size(), 81u);
  for (const std::string& id : ids) EXPECT_TRUE(IsWellFormedId(id)) << id;
  // These two check the checker. This one has groups of 12, 4, 4, 4 and 12, which makes 40
  // characters, so the length refuses it.
  EXPECT_FALSE(IsWellFormedId("0123456789ab-cdef-0123-4567-89abcdef0123"));
  // Length and hyphens are right here; the upper-case A at index 11 is what fails.
  EXPECT_FALSE(IsWellFormedId("01234567-89AB-cdef-0123-456789abcdef"));
  // A set drops duplicates, so equal sizes mean that no id occurs twice.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
}

// Fails when the asset file was edited but the text built into the program was not renewed, or the
// other way round.
TEST(InputActionsAsset, ProgramCarriesTheAssetFilesText) {
  // The path is relative to the working directory. Binary mode keeps the line ends as they are on
  // platforms that would translate them, which an exact comparison needs.
  std::ifstream file("assets/InputActions.json", std::ios::binary);
  ASSERT_TRUE(file) << "run from the build folder, where the assets are copied";
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), eng::EmbeddedInputActionsJson());
}

// Goes past the JSON to the built objects: the same 17 names in the same order, and lookups that
// return the very action objects the maps hold.
TEST(InputActionsAsset, BuildsIntoMapsActionsAndSchemes) {
  eng::Engine engine;  // the asset registers with the engine's input system
  const auto asset = inputtest::GameAsset();
  std::vector<std::string> names;
  for (const eng::InputAction* action : asset->actions()) names.push_back(action->name());
  std::vector<std::string> expected;
  for (const ActionRow& row : kActions) expected.push_back(row.name);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(asset->bindings().size(), 62u);
  EXPECT_EQ(asset->controlSchemes().size(), 5u);
  // The lookups are compared by address. Jump is the fifth Player row of kActions, hence index 4.
  EXPECT_EQ(asset->FindAction("Player/Jump"), asset->actionMaps()[0]->actions()[4]);
  // No map is given and the case differs, yet this finds Submit, the second UI action: a bare name
  // is searched for across the maps without regard to case.
  EXPECT_EQ(asset->FindAction("submit"), asset->actionMaps()[1]->actions()[1]);
  // Indices start at 0: Keyboard&Mouse, Gamepad, Touch, Joystick.
  EXPECT_EQ(asset->FindControlSchemeIndex("Joystick"), 3);
}

TEST(InputActionsAsset, EachEmbeddedAssetIsItsOwn) {
  // The UI's navigation and the game's input each make one; the text is parsed once, the state is not shared.
  eng::Engine engine;
  const auto first = eng::MakeEmbeddedInputActionAsset();
  const auto second = eng::MakeEmbeddedInputActionAsset();
  ASSERT_NE(first.get(), second.get());
  // The second asset must be as complete as the first, even though the text is not parsed again
  // for it.
  EXPECT_EQ(second->bindings().size(), 62u);
  // Only the first asset's Jump is enabled. If the two shared their action objects, the second one
  // would read as enabled too.
  first->FindAction("Player/Jump", true)->Enable();
  EXPECT_TRUE(first->FindAction("Player/Jump")->enabled());
  EXPECT_FALSE(second->FindAction("Player/Jump")->enabled());
}

}  // namespace
