// Group textures: which groups get one, the material properties, the texel stream and its bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/geometry/shapes.h"
#include "light/polygon_manager_fixture.h"

namespace {

using eng::Color;
using eng::Material;
using eng::PathsD;
using eng::Ref;
using lighttest::OwnerComponent;
using lighttest::PolygonManagerTest;
using Mats = decltype(PolygonNs::PolygonManager::mats);
using MaterialList = PolygonNs::PolygonManager::MaterialList;

// Counter-clockwise, with three points: it takes six texels, and the terminator follows as the
// seventh.
const PathsD kTriangle{{{1, 2}, {4, 2}, {2, 5}}};

// Texel k of the stream, read along rows: in a texture 512 wide, k = 513 is column 1 of row 1.
Color Texel(const eng::Texture2D& texture, int k) { return texture.GetPixel(k % texture.width(), k / texture.width()); }

class GroupTextures : public PolygonManagerTest {
 protected:
  Material first{"first"};
  Material second{"second"};
};

TEST_F(GroupTextures, AGroupWithMaterialsPublishesItsResult) {
  // Two materials under one key share a single texture, so the loop below expects the same pointer
  // in both.
  ManagerWith({{"light", MaterialList{&first, &second}}});
  AddOwner("light", kTriangle);
  AddOwner("light", {{}});  // left out of the result
  Pass();

  const eng::Texture2D* texture = Manager().GroupTexture("light");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 512);
  EXPECT_EQ(texture->height(), 512);
  EXPECT_EQ(texture->wrapMode(), eng::TextureWrapMode::Clamp);
  EXPECT_EQ(texture->filterMode(), eng::FilterMode::Point);
  for (const Material* material : {&first, &second}) {
    EXPECT_EQ(material->GetTexture("_Polygons"), texture);
    EXPECT_EQ(material->GetInt("_TextureWidth"), 512);
    EXPECT_EQ(material->GetInt("_TextureHeight"), 512);
  }
  // Texel 0 holds the box as max y, min y, min x, max x. Texel 1 holds the point count plus one,
  // as the first point is repeated to close the path, and 1 for counter-clockwise. The points
  // follow, then an all-zero terminator.
  const std::vector<Color> expected{{5, 2, 1, 4}, {4, 1, 0, 1}, {1, 2, 0, 1}, {4, 2, 0, 1},
                                    {2, 5, 0, 1}, {1, 2, 0, 1}, {0, 0, 0, 0}};
  for (int k = 0; k < 7; ++k) EXPECT_TRUE(Texel(*texture, k).ExactlyEquals(expected[k])) << k;
  // Two owners feed the group, yet the texture is uploaded once for the whole recompute.
  EXPECT_EQ(texture->applyCount(), 1u);
}

// The texture is made with the manager, so that a level's first change to the group in play does not pay for it.
TEST_F(GroupTextures, AListedGroupHasItsTextureBeforeItsFirstChange) {
  ManagerWith({{"light", MaterialList{&first}}});
  // Asked for before any owner exists, so the group itself is not needed for the texture to be
  // made.
  const eng::Texture2D* texture = Manager().GroupTexture("light");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(first.GetTexture("_Polygons"), texture);
  EXPECT_EQ(texture->applyCount(), 0u) << "nothing written yet";

  AddOwner("light", kTriangle);
  Pass();
  EXPECT_EQ(Manager().GroupTexture("light"), texture);
  EXPECT_EQ(texture->applyCount(), 1u);
}

TEST_F(GroupTextures, TheTextureIsRewrittenOncePerRecomputeAndMaterialsAreSetOnce) {
  ManagerWith({{"light", MaterialList{&first}}});
  OwnerComponent* owner = AddOwner("light", kTriangle);
  Pass();
  const eng::Texture2D* texture = Manager().GroupTexture("light");
  // A marker value: if the manager set the properties again on a later recompute, this 7 would
  // turn back into 512.
  first.SetInt("_TextureWidth", 7);
  RunFrames(2);
  EXPECT_EQ(texture->applyCount(), 1u) << "nothing changed";

  owner->Set({test::Rect(0, 0, 1, 1)});
  Pass();
  EXPECT_EQ(Manager().GroupTexture("light"), texture) << "made once, rewritten in place";
  EXPECT_EQ(texture->applyCount(), 2u);
  // The square has four points, so the count reads 5 where the triangle had 4.
  EXPECT_TRUE(Texel(*texture, 1).ExactlyEquals(Color(5, 1, 0, 1)));
  EXPECT_EQ(first.GetInt("_TextureWidth"), 7) << "properties are set only when the texture is made";
}

TEST_F(GroupTextures, GroupsWithoutUsableMaterialsGetNoTexture) {
  // Covers both ways to have no materials: "bare" is listed with an empty list, and "unlisted" is
  // not in the table at all.
  ManagerWith({{"bare", MaterialList{}}});
  AddOwner("bare", kTriangle);
  AddOwner("unlisted", kTriangle);
  Pass();
  EXPECT_EQ(Manager().GroupTexture("bare"), nullptr);
  EXPECT_EQ(Manager().GroupTexture("unlisted"), nullptr);
}

TEST_F(GroupTextures, UnsetAndDestroyedMaterialsAreSkipped) {
  auto gone = std::make_unique<Material>("gone");
  ManagerWith({{"light", MaterialList{nullptr, gone.get(), &first}}});
  // Destroyed after the manager was given the list, so the pass below runs with a listed material
  // that no longer exists.
  gone.reset();
  AddOwner("light", kTriangle);
  Pass();
  ASSERT_NE(Manager().GroupTexture("light"), nullptr);
  EXPECT_EQ(first.GetTexture("_Polygons"), Manager().GroupTexture("light"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(GroupTextures, AnEmptiedGroupWritesOnlyTheTerminator) {
  ManagerWith({{"light", MaterialList{&first}}});
  OwnerComponent* owner = AddOwner("light", kTriangle);
  Pass();
  Manager().UnregistPolygonData("light", owner);
  Pass();
  const eng::Texture2D* texture = Manager().GroupTexture("light");
  // The terminator in texel 0 ends the stream for a reader, so the triangle's old texels behind it
  // need no clearing.
  EXPECT_TRUE(Texel(*texture, 0).ExactlyEquals(Color(0, 0, 0, 0)));
  EXPECT_TRUE(Texel(*texture, 1).ExactlyEquals(Color(4, 1, 0, 1))) << "later texels keep the earlier stream";
  EXPECT_EQ(texture->applyCount(), 2u);
}

TEST_F(GroupTextures, AKeyListedTwiceKeepsItsFirstMaterials) {
  ManagerWith({{"light", MaterialList{&first}}, {"light", MaterialList{&second}}});
  // Logged while the manager is set up, before any pass. The second list is dropped whole and not
  // merged, so its material gets no properties.
  EXPECT_EQ(Errors(), std::vector<std::string>{
                          "Polygon group light is listed more than once in the materials; its first entry is kept"});
  AddOwner("light", kTriangle);
  Pass();
  EXPECT_NE(first.GetTexture("_Polygons"), nullptr);
  EXPECT_FALSE(second.HasProperty("_Polygons"));
}

TEST_F(GroupTextures, PathsBeyondTheTexturesTexelsAreLeftOutAndLoggedOnce) {
  ManagerWith({{"light", MaterialList{&first}}});
  // 262,142 points take 262,145 texels: three more than the texture has.
  constexpr int kPoints = 512 * 512 - 2;
  eng::PathD huge;
  huge.reserve(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    // Spreads the points evenly around a circle of radius 100, counter-clockwise and all
    // different.
    const double angle = 2.0 * std::numbers::pi * i / kPoints;
    huge.push_back({100 * std::cos(angle), 100 * std::sin(angle)});
  }
  // The path that is too large comes first, to show that leaving it out does not end the writing.
  OwnerComponent* owner = AddOwner("light", {huge, kTriangle[0]});
  owner->alwaysDirty = true;
  // Three frames recompute and meet the same misfit three times, so the single error below shows
  // that it is not logged again.
  RunFrames(3);

  const eng::Texture2D* texture = Manager().GroupTexture("light");
  EXPECT_TRUE(Texel(*texture, 1).ExactlyEquals(Color(4, 1, 0, 1))) << "the triangle still fits";
  EXPECT_TRUE(Texel(*texture, 6).ExactlyEquals(Color(0, 0, 0, 0)));
  EXPECT_EQ(Errors(), std::vector<std::string>{"Polygon group light does not fit its 512x512 texture; paths left out: 1"});

  // The largest path that fits fills the texture up to the terminator in its last texel.
  huge.resize(kPoints - 2);
  // Assigned directly, without Set, because the owner is still dirty at every poll.
  owner->input = {huge};
  Pass();
  // The path now has 262,140 points and takes texels 0 to 262,142; the count includes the repeated
  // first point and so reads 262,141. That leaves index 262,143, the last one, for the terminator.
  EXPECT_TRUE(Texel(*texture, 1).ExactlyEquals(Color(kPoints - 1, 1, 0, 1)));
  EXPECT_TRUE(Texel(*texture, 512 * 512 - 1).ExactlyEquals(Color(0, 0, 0, 0)));
  EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
