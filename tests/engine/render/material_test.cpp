/*
 * Checks a material's named properties, its handling of textures that are destroyed while still
 * set, and the colour and blend mode it starts with.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using eng::Material;
using eng::Texture2D;

TEST(MaterialTest, PropertiesAreNamedAndIndependent) {
  Material material("lit");
  EXPECT_EQ(material.name(), "lit");
  EXPECT_EQ(material.GetInt("_TextureWidth"), 0) << "unset integers read 0";
  EXPECT_FALSE(material.HasProperty("_TextureWidth"));

  material.SetInt("_TextureWidth", 512);
  material.SetInt("_TextureHeight", 256);
  // Writing a name again replaces its value and leaves the other name alone.
  material.SetInt("_TextureWidth", 128);
  EXPECT_EQ(material.GetInt("_TextureWidth"), 128);
  EXPECT_EQ(material.GetInt("_TextureHeight"), 256);
  EXPECT_TRUE(material.HasProperty("_TextureHeight"));
  // Asking for a property as another type yields that type's empty value instead of failing.
  EXPECT_EQ(material.GetTexture("_TextureWidth"), nullptr) << "an integer is not a texture";
}

TEST(MaterialTest, TexturesAreHeldWeakly) {
  Material material;
  auto first = std::make_unique<Texture2D>(2, 2);
  auto second = std::make_unique<Texture2D>(4, 4);
  EXPECT_EQ(material.GetTexture("_Polygons"), nullptr);

  material.SetTexture("_Polygons", first.get());
  material.SetTexture("_Mask", second.get());
  EXPECT_EQ(material.GetTexture("_Polygons"), first.get());
  material.SetTexture("_Polygons", second.get());
  // Setting the name again replaces the texture, so two names now refer to second.
  EXPECT_EQ(material.GetTexture("_Polygons"), second.get());

  // The material doesn't own its textures: after this the lookup gives null, yet the name still
  // counts as set.
  second.reset();
  EXPECT_EQ(material.GetTexture("_Polygons"), nullptr) << "a destroyed texture reads as none";
  EXPECT_TRUE(material.HasProperty("_Polygons"));
}

TEST(MaterialTest, DrawsWhiteWithAlphaBlendingByDefault) {
  const Material material;
  EXPECT_TRUE(material.color.ExactlyEquals(eng::Color::white()));
  EXPECT_EQ(material.blendMode, eng::BlendMode::Alpha);
}

}  // namespace
