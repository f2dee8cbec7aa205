/*
 * Writes a JSON resource whose $type is InputActionCreater, loads it by its path below Resources
 * without the extension, and checks that the inputAsset name reaches the typed object with no
 * error logged.
 */
#include "input/input_action_creater.h"

#include <gtest/gtest.h>

#include "engine/scene/asset_test_fixture.h"
#include "engine/scene/resources.h"

namespace {

class InputActionCreaterResource : public scenetest::AssetTest {};

TEST_F(InputActionCreaterResource, AResourceNamingTheTypeLoadsWithTheActionAssetItNames) {
  WriteAsset("Resources/Input/creater.json", R"({"$type": "InputActionCreater", "inputAsset": "InputActions"})");
  const auto* creater = eng::Resources::Load<InputNs::InputActionCreater>("Input/creater");
  ASSERT_NE(creater, nullptr) << ::testing::PrintToString(Errors());
  EXPECT_EQ(creater->inputAsset, "InputActions");
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
