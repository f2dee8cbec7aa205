// Scene fields name materials, sprites, textures and curves by catalog address; "#id" references and inline curves
// keep working, and every bad form is an error naming the scene file, the field and the asset's file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/curve_field.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/asset_loader.h"
#include "engine/scene/asset_test_fixture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"

namespace {

// Has a field for each kind of value under test: shared assets, a curve that is inline or named by
// address, and a reference to a component in the scene. A case sets just the fields it needs and
// leaves the others out.
class Decorated : public eng::Behaviour {
 public:
  eng::Ref<eng::Material> material;
  eng::Ref<eng::Sprite> sprite;
  // Remembers the address it was loaded from, and reports an empty one for a curve written inline.
  eng::CurveField curve;
  eng::Ref<eng::Transform> anchor;

  template <class V>
  void Visit(V& v) {
    v("material", material);
    v("sprite", sprite);
    v("curve", curve);
    v("anchor", anchor);
  }
};

// Fills the asset root with sound and broken files side by side before each test. The broken ones
// must not disturb cases that never name them: the cases that load also expect an empty error log.
class DataAssetTest : public scenetest::AssetTest {
 protected:
  void SetUp() override {
    // Has to come first, because it creates the asset root that the writes below go into.
    AssetTest::SetUp();
    eng::ComponentRegistry::Register<Decorated>("Decorated");
    // Keyed by catalog address. Several entries exist only to be reached through another, such as
    // the huge texture behind "sprites/huge", so that errors from nested loads can be checked.
    const std::map<std::string, std::string> files = {
        {"textures/white", R"({"$type": "Texture2D", "width": 2, "height": 3, "fill": [1, 1, 1, 0.5]})"},
        {"materials/glow", R"({"$type": "Material", "color": [1, 0.5, 0.25, 1], "blendMode": "Additive",
                               "textures": {"_MainTex": "textures/white"}, "ints": {"_Steps": 4}})"},
        {"sprites/block", R"({"$type": "Sprite", "size": [2, 1], "color": [0, 1, 0, 1], "shape": "Ellipse",
                              "texture": "textures/white"})"},
        {"curves/rise", R"({"$type": "AnimationCurve", "keys": [[0, 0, 1, 1], [1, 1, 1, 1]]})"},
        {"prefabs/thing", R"({"name": "thing"})"},
        {"materials/broken", R"({"$type": "Material", "color": )"},
        {"materials/badcolor", R"({"$type": "Material", "color": "red"})"},
        {"materials/badtexture", R"({"$type": "Material", "textures": {"_MainTex": "textures/none"}})"},
        {"sprites/huge", R"({"$type": "Sprite", "texture": "textures/huge"})"},
        {"textures/huge", R"({"$type": "Texture2D", "width": 100000, "height": 100000})"},
        {"curves/badkey", R"({"$type": "AnimationCurve", "keys": [[0, 1]]})"},
        {"sprites/picture", R"({"$type": "Sprite", "texture": "textures/picture"})"},
        {"textures/picture", R"({"$type": "Texture2D", "image": "textures/picture.png"})"},
        {"sprites/nopicture", R"({"$type": "Sprite", "texture": "textures/nopicture"})"},
        {"textures/nopicture", R"({"$type": "Texture2D", "image": "textures/gone.png"})"},
        {"sprites/outside", R"({"$type": "Sprite", "texture": "textures/outside"})"},
        {"textures/outside", R"({"$type": "Texture2D", "image": "../picture.png"})"},
    };
    // Listed without a file being written for it, which separates a missing file from an address
    // the catalog does not know.
    std::map<std::string, std::string> catalog = {{"curves/gone", "curves/gone.json"}};
    for (const auto& [address, text] : files) {
      // The path is the address plus ".json", so "curves/rise" ends up in curves/rise.json. Error
      // texts in the cases below rely on this.
      WriteAsset(address + ".json", text);
      catalog[address] = address + ".json";
    }
    WriteCatalog(catalog);
    // Comes after the loop because WritePicture creates no folders; writing the texture files has
    // already made "textures".
    WritePicture(assetRoot() / "textures" / "picture.png");
  }

  // A 2 x 3 PNG, opaque red at its top-left pixel and half-transparent blue at its bottom-left one.
  static void WritePicture(const std::filesystem::path& file) {
    // The deleter frees the surface on every way out, including the early return of a failed
    // ASSERT. SDL zeroes the pixels of a new surface, so those not written below stay fully
    // transparent black. RGBA32 fixes the order of the bytes in memory, which lets four of them be
    // copied as they stand.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 2, 3, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    ASSERT_NE(surface, nullptr);
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    const std::uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 128};
    std::copy(red, red + 4, bytes);
    // Rows lie pitch bytes apart, which may be more than the 2 * 4 bytes their pixels take, so the
    // third and last row starts at 2 * pitch.
    std::copy(blue, blue + 4, bytes + 2 * surface->pitch);
    ASSERT_EQ(IMG_SavePNG(surface.get(), file.string().c_str()), 0) << IMG_GetError();
  }

  // One object with id 1 carrying a Decorated with these fields.
  static std::unique_ptr<eng::PrefabAsset> PrefabWith(const nlohmann::json& fields) {
    // Copied because the type is added to it, while the case's own fields are constant.
    nlohmann::json component = fields;
    component["type"] = "Decorated";
    // One object with one component, which is why the expected errors point at
    // objects[0].components[0].
    const nlohmann::json object = {{"objects", {{{"id", 1}, {"components", {component}}}}}};
    // The path is just a label for error messages; no such file is written.
    return eng::PrefabAsset::Parse(object.dump(), "levels/t.json");
  }
};

// One case, which either loads or fails. With no error parts listed, check is called and so must
// be set, since calling an empty std::function throws; a case that expects an error can leave it
// out.
struct FieldFormCase {
  std::string name;
  nlohmann::json fields;
  // Empty when the object loads; else every part must appear in the error.
  std::vector<std::string> error;
  std::function<void(const Decorated&)> check;
};

// Runs the same test body once for every entry of the table below.
class FieldForms : public DataAssetTest, public testing::WithParamInterface<FieldFormCase> {};

// Start of an error on a component field: the scene's label, then the path to the component. Some
// cases leave it out and match only the inner part of the message.
constexpr const char* kAt = "levels/t.json: objects[0].components[0].";

// The cases up to NullIsNoMaterial load and the rest fail. Errors from nested assets read from the
// outside in: the scene field, then each asset file on the way with its own field, then the
// problem. For "sprites/huge" that is the sprite's texture field, then the texture's width.
const FieldFormCase kFieldForms[] = {
    {"MaterialByAddress", {{"material", "materials/glow"}}, {}, [](const Decorated& d) {
       ASSERT_TRUE(d.material);
       EXPECT_EQ(d.material->name(), "glow");
       EXPECT_EQ(d.material->color, eng::Color(1, 0.5f, 0.25f, 1));
       EXPECT_EQ(d.material->blendMode, eng::BlendMode::Additive);
       EXPECT_EQ(d.material->GetInt("_Steps"), 4);
       const eng::Texture2D* texture = d.material->GetTexture("_MainTex");
       ASSERT_NE(texture, nullptr);
       EXPECT_EQ(texture->width(), 2);
       EXPECT_EQ(texture->height(), 3);
       // Pixel (1, 2) is the far corner of a texture 2 wide and 3 high, so the fill is seen to
       // reach the end.
       EXPECT_EQ(texture->GetPixel(1, 2), eng::Color(1, 1, 1, 0.5f));
     }},
    {"SpriteByAddressSharesItsTexture", {{"sprite", "sprites/block"}, {"material", "materials/glow"}}, {},
     [](const Decorated& d) {
       ASSERT_TRUE(d.sprite);
       EXPECT_EQ(d.sprite->size, eng::Vector2(2, 1));
       EXPECT_EQ(d.sprite->color, eng::Color(0, 1, 0, 1));
       EXPECT_EQ(d.sprite->shape, eng::SpriteShape::Ellipse);
       // The case also loads a material that names the same texture, so that the two pointers can
       // be compared.
       EXPECT_EQ(d.sprite->texture.get(), d.material->GetTexture("_MainTex")) << "one texture per address";
     }},
    {"SpriteOfAnImageFile", {{"sprite", "sprites/picture"}}, {},
     [](const Decorated& d) {
       ASSERT_TRUE(d.sprite && d.sprite->texture);
       const eng::Texture2D& texture = *d.sprite->texture;
       EXPECT_EQ(texture.width(), 2);
       EXPECT_EQ(texture.height(), 3);
       // Texture rows count up from the bottom: the red pixel in the image's first row is read at
       // y = 2, and the blue one from its last row at y = 0.
       EXPECT_EQ(texture.GetPixel(0, 2), eng::Color(1, 0, 0, 1)) << "the image's top row is the texture's top";
       // The alpha byte 128 becomes 128 / 255, about 0.502, so comparing with 0.5 would fail.
       EXPECT_EQ(texture.GetPixel(0, 0), eng::Color(0, 0, 1, 128 / 255.0f));
       // One of the pixels the picture never wrote.
       EXPECT_EQ(texture.GetPixel(1, 1), eng::Color(0, 0, 0, 0));
     }},
    {"CurveByAddress", {{"curve", "curves/rise"}}, {}, [](const Decorated& d) {
       EXPECT_FLOAT_EQ(d.curve.Evaluate(0.5f), 0.5f);
       EXPECT_EQ(d.curve.address(), "curves/rise");
     }},
    {"InlineCurve", {{"curve", {{"keys", {{0, 2, 0, 0}}}}}}, {}, [](const Decorated& d) {
       // A single key at time 0 with value 2 makes the curve constant, so time 3 also gives 2.
       EXPECT_FLOAT_EQ(d.curve.Evaluate(3.0f), 2.0f);
       EXPECT_EQ(d.curve.address(), "");
     }},
    {"ReferenceById", {{"anchor", "#1:Transform"}}, {}, [](const Decorated& d) {
       // PrefabWith gives its only object id 1, so the reference leads back to the component's own
       // object.
       EXPECT_EQ(d.anchor.get(), d.transform());
     }},
    {"NullIsNoMaterial", {{"material", nullptr}}, {}, [](const Decorated& d) { EXPECT_FALSE(d.material); }},
    {"UnknownAddress", {{"material", "materials/nope"}},
     {std::string(kAt) + "material: unknown asset address 'materials/nope' (not in catalog.json)"}},
    {"MissingFile", {{"curve", "curves/gone"}}, {std::string(kAt) + "curve: curves/gone.json: file not found"}},
    {"WrongKind", {{"material", "sprites/block"}},
     {std::string(kAt) + "material: sprites/block.json: is a Sprite asset; expected Material"}},
    {"CurveOfWrongKind", {{"curve", "materials/glow"}},
     {std::string(kAt) + "curve: materials/glow.json: is a Material asset; expected AnimationCurve"}},
    {"UntaggedFile", {{"sprite", "prefabs/thing"}},
     {std::string(kAt) + "sprite: prefabs/thing.json: no \"$type\" naming the asset kind; expected Sprite"}},
    {"MalformedJson", {{"material", "materials/broken"}},
     {std::string(kAt) + "material: materials/broken.json: not valid JSON at byte"}},
    {"MalformedField", {{"material", "materials/badcolor"}},
     {std::string(kAt) + "material: materials/badcolor.json: color: expected an array of 4 numbers, got string"}},
    {"MalformedCurveKey", {{"curve", "curves/badkey"}},
     {std::string(kAt) + "curve: curves/badkey.json: Curve key 0: expected [time, value, inTangent, outTangent]"}},
    {"MissingNestedTexture", {{"material", "materials/badtexture"}},
     {std::string(kAt) + "material: materials/badtexture.json: textures._MainTex: unknown asset address "
                         "'textures/none'"}},
    {"OversizedTexture", {{"sprite", "sprites/huge"}},
     {"sprites/huge.json: texture: textures/huge.json: width: expected a size from 1 to 2048, got 100000"}},
    {"MissingImageFile", {{"sprite", "sprites/nopicture"}},
     {"textures/nopicture.json: image: cannot read 'textures/gone.png'"}},
    {"ImageOutsideTheAssetRoot", {{"sprite", "sprites/outside"}},
     {"textures/outside.json: image: expected a file under the asset root, got '../picture.png'"}},
    {"ReferenceWhereAMaterialIs", {{"material", "#1"}},
     {std::string(kAt) + "material: reference '#1' names", "expected Material"}},
    {"ReferenceWhereACurveIs", {{"curve", "#1"}},
     {std::string(kAt) + "curve: '#1' is a reference; a curve is {\"keys\": [...]} or an asset address"}},
    {"NumberWhereAMaterialIs", {{"material", 3}},
     {std::string(kAt) + "material: expected a reference \"#id\", an asset address or null, got number"}},
    {"AddressWhereAnObjectIs", {{"anchor", "ground"}},
     {std::string(kAt) + "anchor: malformed reference 'ground' (expected \"#id\" or \"#id:Type\")"}},
};

TEST_P(FieldForms, LoadOrNameTheProblem) {
  const FieldFormCase& c = GetParam();
  const auto prefab = PrefabWith(c.fields);
  if (c.error.empty()) {
    // PrefabWith writes a list of objects instead of a single root, so the result is a list of
    // roots, here with one entry.
    const auto roots = eng::InstantiateRoots(prefab->data());
    ASSERT_EQ(roots.size(), 1u);
    c.check(*roots[0]->GetComponent<Decorated>());
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
    return;
  }
  // The same data must fail in the same way twice. If a partly built asset stayed cached after the
  // first attempt, the second could succeed or report something else.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt == 0 ? "first load" : "a failed load leaves nothing cached");
    try {
      eng::InstantiateRoots(prefab->data());
      FAIL() << "expected an error";
    } catch (const eng::AssetError& e) {
      // Each part is searched for separately, so a case can skip text it does not pin down, such
      // as the byte position in malformed JSON or the words between two parts.
      for (const std::string& part : c.error) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(world().objectCount(), 0u) << "nothing of the failed tree is left";
}

INSTANTIATE_TEST_SUITE_P(DataAssets, FieldForms, testing::ValuesIn(kFieldForms),
                         [](const testing::TestParamInfo<FieldFormCase>& info) { return info.param.name; });

// Follows one material and one sprite through loading, dumping, cloning, reading the dump back and
// an asynchronous load. The pointers are compared, not the contents, so a stage that made an equal
// but separate copy would fail.
TEST_F(DataAssetTest, OneObjectPerAddressThroughDumpCloneAndHandles) {
  const auto prefab = eng::PrefabAsset::Parse(R"({"id": 1, "name": "row", "children": [
      {"id": 2, "name": "a", "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/block", "sharedMaterial": "materials/glow"},
        {"type": "Decorated", "curve": "curves/rise", "material": "materials/glow"}]},
      {"id": 3, "name": "b", "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/block", "sharedMaterial": "materials/glow"},
        {"type": "Decorated", "curve": {"keys": [[0, 3, 0, 0]]}}]}]})",
                                              "prefabs/row.json");
  eng::GameObject* row = eng::Instantiate(*prefab);
  // Collects one renderer per child in child order, so index 0 belongs to "a" and index 1 to "b".
  const auto renderers = [](eng::GameObject* root) {
    std::vector<eng::SpriteRenderer*> found;
    for (eng::Transform* child : root->transform()->children()) {
      found.push_back(child->gameObject()->GetComponent<eng::SpriteRenderer>());
    }
    return found;
  };
  const std::vector<eng::SpriteRenderer*> original = renderers(row);
  eng::Material* glow = original[0]->sharedMaterial.get();
  eng::Sprite* block = original[0]->sprite.get();
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(original[1]->sharedMaterial.get(), glow);
  EXPECT_EQ(original[1]->sprite.get(), block);
  EXPECT_EQ(row->transform()->Find("a")->GetComponent<Decorated>()->material.get(), glow);

  // Whatever came from an address is dumped as that address and not expanded. The curve on "b" has
  // no address, so its keys are written out instead.
  const nlohmann::json dumped = eng::DumpPrefab(row);
  const nlohmann::json& a = dumped["children"][0]["components"];
  EXPECT_EQ(a[0]["sprite"], "sprites/block");
  EXPECT_EQ(a[0]["sharedMaterial"], "materials/glow");
  EXPECT_EQ(a[1]["curve"], "curves/rise");
  EXPECT_EQ(a[1]["material"], "materials/glow");
  EXPECT_EQ(dumped["children"][1]["components"][1]["curve"], nlohmann::json::parse(R"({"keys": [[0, 3, 0, 0]]})"));

  eng::GameObject* clone = eng::Instantiate(row);
  for (eng::SpriteRenderer* renderer : renderers(clone)) {
    EXPECT_EQ(renderer->sharedMaterial.get(), glow);
    EXPECT_EQ(renderer->sprite.get(), block);
  }
  // The address is copied along with the curve, not just its keys.
  EXPECT_EQ(clone->transform()->Find("a")->GetComponent<Decorated>()->curve.address(), "curves/rise");

  const auto reread = eng::PrefabAsset::Parse(dumped.dump(), "prefabs/row-dump.json");
  eng::GameObject* again = eng::Instantiate(*reread);
  // Reading the dump back resolves the address to the material already loaded, not to a new one.
  EXPECT_EQ(renderers(again)[0]->sharedMaterial.get(), glow);
  EXPECT_EQ(again->transform()->Find("a")->GetComponent<Decorated>()->curve.address(), "curves/rise");
  // The inline curve on "b" has a single key of value 3 at time 0, and it survived the trip
  // through text.
  EXPECT_FLOAT_EQ(again->transform()->Find("b")->GetComponent<Decorated>()->curve.Evaluate(0), 3.0f);

  // An asynchronous load of the same address is the same object, and releasing it keeps the object.
  const auto handle = eng::AssetLoader::LoadAssetAsync<eng::Material>("materials/glow");
  // Gives the asynchronous load a frame to finish before its result is read.
  RunFrames(1);
  EXPECT_EQ(handle.Result(), glow);
  eng::AssetLoader::Release(handle);
  // Runs another frame, so that a release taking effect late would have done so before the check.
  RunFrames(1);
  EXPECT_TRUE(original[0]->sharedMaterial) << "scene data holds its assets for the engine's lifetime";
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
