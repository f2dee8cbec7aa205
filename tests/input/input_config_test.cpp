// Which sprite table a device type reads, and the lookup by control path within a table.
#include "input/input_config.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using InputNs::InputConfig;
using InputNs::InputDeviceType;

// Checks which of the config's sprite tables a device value reads, and how a path is matched
// inside one table. The parameterised fixture puts the same path into the four tables with a
// different sprite in each, so the name of the sprite that comes back reveals the table. A
// separate test fills a single table and probes entry order, letter case and missing paths.
struct TableCase {
  std::string name;
  InputDeviceType device;
  std::string table;
};

class GetTipTable : public ::testing::TestWithParam<TableCase> {
 protected:
  // Each table has its own sprite for the same path, so the sprite found names the table read.
  void SetUp() override {
    // The pairs hold addresses of the fixture's own members, so the push_back below fills config
    // itself and not a copy.
    for (auto [maps, sprite] : {std::pair{&config.xboxMaps, &xbox}, std::pair{&config.psMaps, &ps},
                               std::pair{&config.switchMaps, &nintendo}, std::pair{&config.keyboardMouseMaps, &keys}}) {
      maps->push_back({"/Gamepad/buttonEast", eng::Ref<eng::Sprite>(sprite)});
    }
  }
  std::string TableRead(InputDeviceType device) const {
    const eng::Sprite* found = config.GetTip("/Gamepad/buttonEast", device);
    return found ? found->name() : "none";
  }

  // Declared before config, so the sprites are destroyed after the entries that refer to them.
  eng::Sprite xbox{"xbox"}, ps{"ps"}, nintendo{"switch"}, keys{"keys"};
  InputConfig config;
};

TEST_P(GetTipTable, DeviceTypeChoosesTheTableByItsFirstBit) {
  EXPECT_EQ(TableRead(GetParam().device), GetParam().table);
}

// The combined values pin the precedence: keyboard with touch expects keys, and Xbox with Switch
// expects switch. Touch alone and an empty value fall back to the Xbox table.
INSTANTIATE_TEST_SUITE_P(
    Devices, GetTipTable,
    ::testing::Values(TableCase{"KeyboardMouse", InputDeviceType::KeyboardMouse, "keys"},
                      TableCase{"Touch", InputDeviceType::Touch, "xbox"},
                      TableCase{"Xbox", InputDeviceType::Xbox, "xbox"},
                      TableCase{"PlayStation", InputDeviceType::PlayStation, "ps"},
                      TableCase{"Switch", InputDeviceType::Switch, "switch"},
                      TableCase{"Gamepad", InputDeviceType::Gamepad, "ps"},
                      TableCase{"NoDevice", InputDeviceType{}, "xbox"},
                      TableCase{"KeyboardAndTouch", InputDeviceType::KeyboardMouse | InputDeviceType::Touch, "keys"},
                      TableCase{"XboxAndSwitch", InputDeviceType::Xbox | InputDeviceType::Switch, "switch"}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

TEST(InputConfigLookup, FirstEntryOfTheExactPathWinsAndAnUnknownPathGivesNone) {
  eng::Sprite first{"first"}, second{"second"}, prefix{"prefix"};
  InputConfig config;
  // The entry for the shorter path comes first, so a lookup that matched by prefix would return it
  // instead of first.
  config.keyboardMouseMaps = {{"/Keyboard", eng::Ref<eng::Sprite>(&prefix)},
                              {"/Keyboard/k", eng::Ref<eng::Sprite>(&first)},
                              {"/Keyboard/k", eng::Ref<eng::Sprite>(&second)}};
  EXPECT_EQ(config.GetTip("/Keyboard/k", InputDeviceType::KeyboardMouse), &first);
  EXPECT_EQ(config.GetTip("/Keyboard/K", InputDeviceType::KeyboardMouse), nullptr) << "paths compare exactly";
  EXPECT_EQ(config.GetTip("/Keyboard/l", InputDeviceType::KeyboardMouse), nullptr);
  EXPECT_EQ(config.GetTip("/Keyboard/k", InputDeviceType::Xbox), nullptr) << "another table";
}

}  // namespace
