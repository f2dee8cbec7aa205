// The shipped prompt tables ("input/InputConfig") have a picture for every control that the levels' bindings
// resolve to, on the keyboard and on a pad, for each pad family: a prompt over a world object never falls back to
// text or hides for want of a sprite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/type_names.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_action.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_control.h"
#include "engine/input/input_system.h"
#include "engine/scene/asset_loader.h"
#include "engine/scene/asset_paths.h"
#include "input/input_config.h"
#include "input/input_device_type.h"
#include "support/headless_fixture.h"

namespace {

using InputNs::InputConfig;
using InputNs::InputDeviceType;

// Parse errors give a discarded value instead of an exception. CollectActions then throws on it,
// because value() accepts only objects, so a broken level file fails the test rather than being
// passed over.
nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// The action names of every binding list the level files give their registration components.
void CollectActions(const nlohmann::json& object, std::set<std::string>& actions) {
  // A missing "components" or "children" key reads as an empty array, so objects without them need
  // no special case.
  for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
    if (component.value("type", "") != "InputRegisterHelper") continue;
    for (const nlohmann::json& desc : component.value("inputEventDescs", nlohmann::json::array())) {
      actions.insert(desc.value("Action", ""));
    }
  }
  for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) CollectActions(child, actions);
}

// Levels are numbered from 0 without gaps: the first missing file ends the search, so with level0,
// level1 and level3 present, level3 would not be read. The set keeps an action bound in several
// levels from being checked more than once.
std::set<std::string> ActionsTheLevelsBind() {
  std::set<std::string> actions;
  for (int level = 0;; ++level) {
    const std::filesystem::path file = eng::AssetPaths::Root() / "levels" / ("level" + std::to_string(level) + ".json");
    if (!std::filesystem::exists(file)) return actions;
    CollectActions(ReadJson(file), actions);
  }
}

class ShippedPromptTables : public testsupport::HeadlessTest {};

TEST_F(ShippedPromptTables, EveryControlTheLevelsBindHasAPictureInEachTable) {
  const auto& config = eng::AssetLoader::LoadShared<InputConfig>("input/InputConfig");
  // The pad has to exist before the actions are enabled, or their gamepad bindings would have no
  // device to resolve to.
  eng::InputSystem::AddDevice<eng::Gamepad>();
  std::ifstream actionsFile(eng::AssetPaths::Root() / "InputActions.json");
  // Owns the actions that FindAction hands out below, so it has to live until the loop ends.
  const std::unique_ptr<eng::InputActionAsset> asset =
      eng::InputActionAsset::FromJson(std::string(std::istreambuf_iterator<char>(actionsFile), {}));

  const std::set<std::string> actions = ActionsTheLevelsBind();
  ASSERT_FALSE(actions.empty()) << "the levels bind the player's actions";
  for (const std::string& name : actions) {
    SCOPED_TRACE(name);
    eng::InputAction* action = asset->FindAction(name);
    ASSERT_NE(action, nullptr);
    action->Enable();
    // Counted per action, because the checks in the control loop pass trivially when an action
    // resolves to nothing.
    int keys = 0, padControls = 0;
    for (const eng::InputControl* control : action->controls()) {
      const bool onPad = control->device().layout() == eng::Gamepad::kLayout;
      (onPad ? padControls : keys) += 1;
      // The control alone does not tell which family of pad a player holds, so each pad control is
      // looked up in three tables, while a key or mouse control needs just one. An action with one
      // key and one pad control thus makes four lookups.
      const std::set<InputDeviceType> tables =
          onPad ? std::set{InputDeviceType::Xbox, InputDeviceType::PlayStation, InputDeviceType::Switch}
                : std::set{InputDeviceType::KeyboardMouse};
      for (InputDeviceType family : tables) {
        const eng::Sprite* tip = config.GetTip(control->path(), family);
        // Fatal, since the lines below read through the sprite and then its texture. The message
        // names the control path and the table that lacks it.
        ASSERT_NE(tip, nullptr) << control->path() << " in the " << eng::EnumName(family) << " table";
        ASSERT_NE(tip->texture.get(), nullptr) << tip->name();
        EXPECT_EQ(tip->texture->width(), 48) << control->path();
      }
    }
    // Together these require every bound action to be playable from both kinds of device, not
    // merely to have pictures for the controls it happens to have.
    EXPECT_GT(keys, 0) << "a key plays it";
    EXPECT_GT(padControls, 0) << "a pad control plays it";
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
