/*
 * Checks the texel storage of Texture2D without a renderer or a backend. Texels are held as float
 * colours in rows from the bottom, and reads and writes go straight to that store. A write marks
 * the texture as changed until Apply publishes it, and Apply counts its calls so that a new
 * version can be told from an old one. Bad sizes, coordinates and texel counts throw and leave the
 * texture as it was.
 */
#include "engine/render/texture2d.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using eng::Color;
using eng::Texture2D;

TEST(Texture2DTest, StartsClearWithBilinearRepeatSampling) {
  const Texture2D texture(3, 2);
  EXPECT_EQ(texture.width(), 3);
  EXPECT_EQ(texture.height(), 2);
  ASSERT_EQ(texture.GetPixels().size(), 6u);
  for (const Color& texel : texture.GetPixels()) EXPECT_TRUE(texel.ExactlyEquals(Color::clear()));
  EXPECT_EQ(texture.filterMode(), eng::FilterMode::Bilinear);
  EXPECT_EQ(texture.wrapMode(), eng::TextureWrapMode::Repeat);
  EXPECT_FALSE(texture.hasPendingChanges());
  EXPECT_EQ(texture.applyCount(), 0u);
}

TEST(Texture2DTest, TexelsAreStoredRowByRowFromTheBottom) {
  Texture2D texture(4, 3);
  texture.SetPixel(3, 0, Color(1, 2, 3, 4));
  texture.SetPixel(0, 2, Color(5, 6, 7, 8));
  EXPECT_TRUE(texture.GetPixels()[3].ExactlyEquals(Color(1, 2, 3, 4)));
  // The index is y * width + x, so (0, 2) in a texture 4 wide is texel 8 and (3, 0) is texel 3.
  EXPECT_TRUE(texture.GetPixels()[8].ExactlyEquals(Color(5, 6, 7, 8)));
  EXPECT_TRUE(texture.GetPixel(0, 2).ExactlyEquals(Color(5, 6, 7, 8)));
  // Float channels hold values far outside [0, 1] exactly: texels carry coordinates and counts.
  texture.SetPixel(1, 1, Color(-1234.5f, 262147.0f, 0.0f, -1.0f));
  EXPECT_TRUE(texture.GetPixel(1, 1).ExactlyEquals(Color(-1234.5f, 262147.0f, 0.0f, -1.0f)));
}

TEST(Texture2DTest, CoordinatesOutsideTheTextureThrow) {
  Texture2D texture(4, 3);
  const struct {
    // Each coordinate needs its own check: (4, 0) would give index 4, which exists but belongs to
    // (0, 1). A test of the index alone would let it through.
    int x, y;
  } outside[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 3}, {4, 3}};
  for (const auto& at : outside) {
    EXPECT_THROW(texture.SetPixel(at.x, at.y, Color::white()), std::out_of_range) << at.x << "," << at.y;
    EXPECT_THROW((void)texture.GetPixel(at.x, at.y), std::out_of_range) << at.x << "," << at.y;
  }
  EXPECT_FALSE(texture.hasPendingChanges()) << "a refused write changes nothing";
}

TEST(Texture2DTest, SizesMustBePositive) {
  const struct {
    int width, height;
  } sizes[] = {{0, 1}, {1, 0}, {-2, 4}, {4, -2}};
  for (const auto& size : sizes) {
    EXPECT_THROW(Texture2D(size.width, size.height), std::invalid_argument) << size.width << "x" << size.height;
  }
}

TEST(Texture2DTest, SetPixelsReplacesEveryTexelOrNone) {
  Texture2D texture(2, 2);
  // Three colours for four texels: the count is checked before anything is copied, so no texel
  // changes and nothing is left pending.
  EXPECT_THROW(texture.SetPixels(std::vector<Color>(3, Color::white())), std::invalid_argument);
  EXPECT_TRUE(texture.GetPixel(0, 0).ExactlyEquals(Color::clear()));
  EXPECT_FALSE(texture.hasPendingChanges());

  // The list is in storage order, bottom row first: red and green below, blue and white above.
  texture.SetPixels({Color::red(), Color::green(), Color::blue(), Color::white()});
  EXPECT_TRUE(texture.GetPixel(1, 0).ExactlyEquals(Color::green()));
  EXPECT_TRUE(texture.GetPixel(0, 1).ExactlyEquals(Color::blue()));
  EXPECT_TRUE(texture.hasPendingChanges());
}

TEST(Texture2DTest, ApplyPublishesChangesAndIsCounted) {
  Texture2D texture(2, 2);
  texture.SetPixel(0, 0, Color::white());
  EXPECT_TRUE(texture.hasPendingChanges());
  texture.Apply();
  EXPECT_FALSE(texture.hasPendingChanges());
  texture.Apply();
  EXPECT_EQ(texture.applyCount(), 2u) << "every Apply counts, also one with nothing new";
  texture.SetPixel(1, 1, Color::white());
  EXPECT_TRUE(texture.hasPendingChanges());
}

}  // namespace
