/*
 * Checks small asset helpers: providers that map ids to addresses, loading with a callback, a
 * module that holds an asset handle, and helpers that copy game objects. The provider tests fill
 * the tables in memory and need no files. The loading tests write an asset and a catalog first,
 * then ask for the asset by its catalog name and run a frame to let the load finish. The copy
 * tests build a small object hierarchy and check where a copy lands and whether it is active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/asset/asset_address_provider.h"
#include "core/asset/game_resources_manager.h"
#include "core/module/module.h"
#include "core/relay/mono_lift_time_helper.h"
#include "engine/scene/text_asset.h"
#include "engine/scene/asset_test_fixture.h"
#include "util/game_util.h"

namespace {

using eng::GameObject;

struct ItemDesc {
  std::string id;
  template <class V>
  void Visit(V& v) {
    v("id", id);
  }
};

// A minimal provider: the description's id is the lookup key, and a config string becomes a
// description with that id.
class ItemAddresses : public GameLib::AssetAddressProvider<ItemDesc, std::string> {
 public:
  std::string GetId(const ItemDesc& desc) const override { return desc.id; }
  ItemDesc ConvertConfigToDesc(const std::string& config) const override { return {config}; }
};

class AddressProviders : public testsupport::HeadlessTest {};

TEST_F(AddressProviders, IdsMapToAddressesLaterPairsWinAndMissesAreLogged) {
  ItemAddresses provider;
  provider.datas.emplace();
  provider.datas->push_back({ItemDesc{"a"}, "x"});
  provider.datas->push_back({ItemDesc{"b"}, "y"});
  // The second "a" replaces the first for lookups, so "a" gives "z". GetAllIds still returns "x":
  // despite its name it lists the address of every pair, in order, with replaced ones included.
  provider.datas->push_back({ItemDesc{"a"}, "z"});
  EXPECT_EQ(provider.GetAddress("a"), "z");
  EXPECT_EQ(provider.GetAllIds(), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(provider.GetAddress("missing"), "");
  EXPECT_EQ(Errors(), std::vector<std::string>{"No Asset Id:missing"});
}

// `datas` is left unset here, unlike above where it is emplaced before use. A lookup must cope
// with that, and logs the miss as usual.
TEST_F(AddressProviders, NoPairListBehavesAsAnEmptyMap) {
  ItemAddresses provider;
  EXPECT_EQ(provider.GetAddress("a"), "");
  EXPECT_EQ(Errors(), std::vector<std::string>{"No Asset Id:a"});
  EXPECT_TRUE(provider.GetAllIds().empty());
}

TEST_F(AddressProviders, NameProviderTakesTheFirstMatchSilently) {
  AssetNameAddressProvider provider;
  // Two entries share a name on purpose. Here the first one wins, the reverse of the pair list
  // above, and a miss gives an empty address without a log line.
  provider._idPaths = {{"hall", "ui/hall"}, {"hall", "ui/other"}};
  EXPECT_EQ(provider.GetAddress("hall"), "ui/hall");
  EXPECT_EQ(provider.GetAddress("none"), "");
  EXPECT_TRUE(Errors().empty());
}

// ---------------------------------------------------------------- loading through the helpers

class LoadingHelpers : public scenetest::AssetTest {};

TEST_F(LoadingHelpers, GameResourcesManagerHandsTheAssetToTheCallback) {
  WriteAsset("texts/hello.txt", "hello");
  WriteCatalog({{"hello", "texts/hello.txt"}});
  // This start value tells a callback that hasn't run from one that was given a null asset.
  std::string seen = "<not called>";
  auto handle = GameLib::GameResourcesManager::Instance()->LoadResources<eng::TextAsset>(
      "hello", [&](eng::TextAsset* text) { seen = text ? text->text() : "<null>"; });
  EXPECT_EQ(seen, "<not called>") << "never inside the call";
  RunFrames(1);
  EXPECT_EQ(seen, "hello");
  EXPECT_TRUE(handle.IsDone());
}

class TextModule : public GameLib::Module<TextModule> {
 public:
  void Hold(eng::AssetHandle<eng::Object> h) { handle = std::move(h); }
  const eng::AssetHandle<eng::Object>& held() const { return handle; }

 protected:
  // A null routine means there is nothing to load; the test puts a handle in with Hold instead.
  eng::RoutinePtr Load() override { return nullptr; }
};

TEST_F(LoadingHelpers, ModuleUnloadReleasesItsHandle) {
  WriteAsset("texts/hello.txt", "hello");
  WriteCatalog({{"hello", "texts/hello.txt"}});
  auto handle = GameLib::GameResourcesManager::Instance()->LoadResources<eng::TextAsset>("hello", nullptr);
  TextModule* module = TextModule::Instance();
  // The module stores a copy, so the local handle and the module's refer to the same load.
  // Releasing it through the module must make both invalid.
  module->Hold(handle);
  RunFrames(1);
  static_cast<GameLib::IModule*>(module)->Unload();
  EXPECT_FALSE(handle.IsValid()) << "released for every copy";
  EXPECT_FALSE(module->held().IsValid());
}

TEST_F(LoadingHelpers, InstantiateHelpersCopyLiveObjects) {
  auto* parent = GameObject::Create("parent");
  auto* prototype = GameObject::Create("card");
  // The prototype is inactive, so an active copy shows that the helper switches it on and doesn't
  // just carry the prototype's state over.
  prototype->SetActive(false);
  GameObject* copy = GameLib::GameUtil::Instantiate(prototype, parent->transform());
  EXPECT_TRUE(copy->activeSelf()) << "the copy is made active";
  EXPECT_EQ(copy->transform()->parent(), parent->transform());

  auto* holder = GameObject::Create("holder");
  holder->transform()->SetParent(parent->transform());
  auto* helper = holder->AddComponent<GameLib::MonoLiftTimeHelper>();
  // The new copy goes under the holder's parent and not under the holder. The parent then has
  // three children: `copy` at 0, the holder at 1 and the new one at 2. Its source is active, so
  // the inactive state checked below is the helper's doing.
  helper->Instantis(copy);
  ASSERT_EQ(parent->transform()->childCount(), 3);
  GameObject* made = parent->transform()->GetChild(2)->gameObject();
  EXPECT_FALSE(made->activeSelf()) << "Instantis deactivates its copy";
  EXPECT_TRUE(Logged("Create"));
}

}  // namespace
