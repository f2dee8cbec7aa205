// The renderers' scene fields load, dump and clone through the component field visitors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/scene/field_codecs.h"
#include "support/headless_fixture.h"

namespace {

using nlohmann::json;

// Loading, dumping and cloning are called directly on components here, with no scene file around
// them.
class RendererFields : public testsupport::HeadlessTest {};

TEST_F(RendererFields, SpriteRendererLoadsItsFieldsAndKeepsDefaultsOfAbsentOnes) {
  auto* renderer = eng::GameObject::Create("r")->AddComponent<eng::SpriteRenderer>();
  eng::FieldLoadContext context("level.json", "$");
  // The JSON leaves out flipX and sharedMaterial on purpose: a field without a key must keep the
  // value the component was constructed with.
  eng::LoadFields(*renderer,
                  json::parse(R"({"color": [1, 0, 0, 0.5], "flipY": true, "sortingLayer": "Front",
                                  "sortingOrder": -3, "sprite": null})"),
                  context);
  EXPECT_TRUE(renderer->color.ExactlyEquals(eng::Color(1, 0, 0, 0.5f)));
  EXPECT_FALSE(renderer->flipX);
  EXPECT_TRUE(renderer->flipY);
  EXPECT_EQ(renderer->sortingLayer, "Front");
  EXPECT_EQ(renderer->sortingOrder, -3);
  // An explicit null is a legal value for a reference field: it leaves the sprite unassigned and
  // logs no error.
  EXPECT_FALSE(renderer->sprite.assigned());
  EXPECT_TRUE(Errors().empty());

  const json dumped = eng::DumpFields(*renderer, eng::FieldDumpContext());
  EXPECT_EQ(dumped["sortingOrder"], -3);
  EXPECT_EQ(dumped["flipY"], true);
  // An unassigned reference is dumped as null, the same form that loading accepts for one.
  EXPECT_TRUE(dumped["sharedMaterial"].is_null());
}

TEST_F(RendererFields, CloneCarriesTheSharedMaterial) {
  eng::Material material;
  auto* source = eng::GameObject::Create("a")->AddComponent<eng::TilemapRenderer>();
  auto* target = eng::GameObject::Create("b")->AddComponent<eng::TilemapRenderer>();
  source->sharedMaterial = &material;
  eng::CloneFields(*source, *target, eng::FieldCloneContext());
  // Comparing addresses shows that the clone refers to the very same material; an equal copy would
  // fail here.
  EXPECT_EQ(target->sharedMaterial.get(), &material);
}

}  // namespace
