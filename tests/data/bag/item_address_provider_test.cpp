/*
 * Loads item definitions from JSON assets and checks the lookups built on them: from item id to
 * address, and from item config to descriptor and back to its id. Each test writes its asset
 * first, then loads it by its path below Resources without the extension.
 */
#include "data/bag/item_address_provider.h"

#include <gtest/gtest.h>

#include "data/bag/item_config.h"
#include "engine/scene/asset_test_fixture.h"
#include "engine/scene/resources.h"

namespace {

class ItemDefinitions : public scenetest::AssetTest {};

TEST_F(ItemDefinitions, TheProviderLoadsFromAResourceAndMapsItemIdsToAddresses) {
  WriteAsset("Resources/Items/provider.json", R"({
    "$type": "ItemAddressProvider",
    "datas": [
      {"First": {"itemId": "sword"}, "Second": "items/sword"},
      {"First": {"itemId": "shield"}, "Second": "items/shield"}
    ]
  })");
  auto* provider = eng::Resources::Load<BagNs::ItemAddressProvider>("Items/provider");
  ASSERT_NE(provider, nullptr) << ::testing::PrintToString(Errors());
  EXPECT_EQ(provider->GetAddress("shield"), "items/shield");
  // An unknown id gives an empty address and a log line, not an exception, so callers have to
  // check for the empty string.
  EXPECT_EQ(provider->GetAddress("bow"), "");
  EXPECT_TRUE(Logged("No Asset Id:bow"));
}

TEST_F(ItemDefinitions, AnItemConfigBecomesTheDescriptorOfItsId) {
  WriteAsset("Resources/Items/sword.json",
             R"({"$type": "ItemConfig", "itemId": "sword", "itemName": "Sword", "icon": "sprites/sword"})");
  auto* config = eng::Resources::Load<BagNs::ItemConfig>("Items/sword");
  ASSERT_NE(config, nullptr) << ::testing::PrintToString(Errors());
  EXPECT_EQ(config->itemName, "Sword");
  EXPECT_EQ(config->icon, "sprites/sword");

  // An empty provider is enough, since the conversion works from the config alone and needs no
  // address entries.
  const BagNs::ItemAddressProvider provider;
  const BagNs::ItemDesc desc = provider.ConvertConfigToDesc(*config);
  EXPECT_EQ(desc.itemId, "sword");
  EXPECT_EQ(provider.GetId(desc), "sword");
}

}  // namespace
